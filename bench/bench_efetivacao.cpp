// Settlement of a loading: N invoices of one title with 3 open instalments each, settled in one
// call of EfetivarConformeCobranca on a charge type that settles and posts (one document, its
// two history rows, a movement and its history, a link and the instalment per instalment; the
// invoice's stamp). Each iteration settles fresh invoices and then, in the same run, sends the
// very rows the call wrote as bare INSERT/UPDATE statements through libpq (one statement per
// table an instalment writes, as the service sent them before it wrote an instalment in one
// statement; same tables and indexes, keys shifted, rolled back). The tables written are
// vacuumed, untimed, before each call. The two sizes are settled in turns, fifteen each, medians
// kept.
//
// Targets (checked after a full run, reported always):
//   - the call costs at most 3x its bare statements;
//   - 400 invoices cost at most 2.2x 200 invoices.
//
//   bench_efetivacao [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, one iteration on 20 invoices, no target checked (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "finance/titles/model/ServicoEfetivacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <libpq-fe.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Empresa = 1;
constexpr int Funcionario = 2;
constexpr int Cliente = 49001;
constexpr int Caixa = 49;
constexpr int Cobranca = 4901;
constexpr int Deslocamento = 100000000;   // keys of the replayed rows

int g_proximaNota = 0;
std::map<int64_t, std::pair<double, double>> g_tempos;   // invoices -> (service s, bare s) per call
double g_razaoTamanhos = -1;   // the largest size over the smallest, the median of the turns' ratios

PGconn *pg() { return TControleTransacao::ObterDatabase()->pg(); }

void Preparar()
{
    for (const char *sql : {
             "insert into par (parcod, pardes) values (49001, 'CLIENTE BENCH EFETIVACAO') on conflict do nothing",
             "insert into cli (cliparcod) values (49001) on conflict do nothing",
             "insert into cx (cxcod, cxempparcod, cxdes) values (49, 1, 'CAIXA BENCH') on conflict do nothing",
             "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx) values (4901, 'DINHEIRO BENCH', 'DH', 'S', 'S') on conflict do nothing"})
        ExecutarComando(QString::fromLatin1(sql));
    g_proximaNota = ValorInteiro(SelecionarValor(QStringLiteral("select greatest(coalesce(max(nfcod), 0), 49000000) + 1 from nf")));
}

// N invoices, each with one title of 3 open instalments of 100,00; the titles' codes.
QString CriarNotas(int quantidade)
{
    const int primeira = g_proximaNota;
    g_proximaNota += quantidade;
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfvl) select n, :0, :1, n, 300"
                                   " from generate_series(:2::integer, :3::integer) as g(n)"),
                    {Empresa, Cliente, primeira, primeira + quantidade - 1});
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdemi, cprdlan,"
                                   " cprdocnum, cpr_conta_id, cpr_cc_id, cpr_cart_codigo, cprsta) select :0, n, 'CRC', :1, :2, n,"
                                   " localtimestamp, localtimestamp, n, 1, 1, 1, 'A' from generate_series(:3::integer, :4::integer) as g(n)"),
                    {Empresa, Cliente, Cliente, primeira, primeira + quantidade - 1});
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod,"
                                   " cprpgsta, cprpgparc) select :0, n, i, current_date + 30 * i, current_date + 30 * i, 100, :1, 'A', i::text"
                                   " from generate_series(:2::integer, :3::integer) as g(n), generate_series(1, 3) as h(i)"),
                    {Empresa, Cobranca, primeira, primeira + quantidade - 1});
    return QStringLiteral("%1 and %2").arg(primeira).arg(primeira + quantidade - 1);
}

// The caller's dataset over the instalments of the invoices, every one marked.
std::unique_ptr<TDataSet> Parcelas(int primeira, int ultima)
{
    auto ds = std::make_unique<TDataSet>(QStringLiteral(
        "select cast('' as varchar(1)) as check, p.*, c.cprtipo, c.cprdevparcod, c.cprrcaparcod, c.cprdemi, c.cprdocnum,"
        " c.cpr_cart_codigo, c.cpr_conta_id, c.cpr_cc_id from cprpg p join cpr c on c.cprempparcod = p.cprpgcprempparcod"
        " and c.cprcod = p.cprpgcprcod where p.cprpgcprempparcod = :0 and p.cprpgcprcod between :1 and :2"
        " order by p.cprpgcprcod, p.cprpgcod"));
    ds->definirParametros(QVariantList{Empresa, primeira, ultima});
    ds->abrir();
    for (ds->primeiro(); !ds->eof(); ds->proximo()) {
        ds->editar();
        ds->campo(QStringLiteral("check")).definirValor(QStringLiteral("X"));
        ds->gravar();
    }
    return ds;
}

void Comando(const std::string &sql, const std::vector<const char *> &valores = {})
{
    PGresult *r = PQexecParams(pg(), sql.c_str(), int(valores.size()), nullptr, valores.data(), nullptr, nullptr, 0);
    const ExecStatusType st = PQresultStatus(r);
    const std::string erro = PQresultErrorMessage(r);
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error(erro + " em " + sql);
}

// The rows one SELECT reads, as text (null kept), with their column names.
struct Linhas {
    std::vector<std::string> colunas;
    std::vector<std::vector<std::string>> valores;
    std::vector<std::vector<bool>> nulos;
};
Linhas Ler(const std::string &sql)
{
    PGresult *r = PQexec(pg(), sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(erro);
    }
    Linhas l;
    for (int c = 0; c < PQnfields(r); ++c) l.colunas.emplace_back(PQfname(r, c));
    for (int i = 0; i < PQntuples(r); ++i) {
        l.valores.emplace_back();
        l.nulos.emplace_back();
        for (int c = 0; c < PQnfields(r); ++c) {
            l.valores.back().emplace_back(PQgetvalue(r, i, c));
            l.nulos.back().push_back(PQgetisnull(r, i, c));
        }
    }
    PQclear(r);
    return l;
}

// Statements that insert the rows again, `porComando` rows a statement, with the given
// columns' keys shifted.
struct Reenvio {
    std::string sql;
    std::vector<std::vector<std::string>> valores;
    std::vector<std::vector<bool>> nulos;
};
std::vector<Reenvio> Reinsercoes(const std::string &tabela, const Linhas &l, const std::vector<std::string> &chaves, int porComando)
{
    std::vector<Reenvio> r;
    const int n = int(l.colunas.size());
    for (size_t i = 0; i < l.valores.size(); i += size_t(porComando)) {
        Reenvio e;
        std::string colunas, marcas;
        for (int c = 0; c < n; ++c) colunas += (c ? "," : "") + l.colunas[size_t(c)];
        e.sql = "insert into " + tabela + " (" + colunas + ") values ";
        int p = 1;
        for (size_t k = i; k < std::min(l.valores.size(), i + size_t(porComando)); ++k) {
            e.sql += (k > i ? ",(" : "(");
            std::vector<std::string> v = l.valores[k];
            for (int c = 0; c < n; ++c) {
                for (const std::string &ch : chaves)
                    if (l.colunas[size_t(c)] == ch) v[size_t(c)] = std::to_string(std::stoll(v[size_t(c)]) + Deslocamento);
                e.sql += (c ? ",$" : "$") + std::to_string(p++);
            }
            e.sql += ")";
            e.valores.push_back(v);
            e.nulos.push_back(l.nulos[k]);
        }
        r.push_back(std::move(e));
    }
    return r;
}

double EnviarNus(const std::vector<Reenvio> &comandos)
{
    const auto t0 = std::chrono::steady_clock::now();
    Comando("begin");
    for (const Reenvio &e : comandos) {
        std::vector<const char *> v;
        for (size_t k = 0; k < e.valores.size(); ++k)
            for (size_t c = 0; c < e.valores[k].size(); ++c) v.push_back(e.nulos[k][c] ? nullptr : e.valores[k][c].c_str());
        Comando(e.sql, v);
    }
    Comando("rollback");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// One settlement of `notas` fresh invoices: the call's seconds and its bare statements' seconds.
std::pair<double, double> EfetivarUmaVez(benchmark::State &s, int notas)
{
    const int primeira = g_proximaNota;
    CriarNotas(notas);
    const int ultima = g_proximaNota - 1;
    auto ds = Parcelas(primeira, ultima);
    TFonteDados fonte(ds.get());
    const int ultimoDocumento = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(max(doccod), 0) from doc")));
    // every call starts from tables without the earlier calls' dead rows (the bare statements'
    // rolled-back rows, nf's stamps: not HOT, 31 indexes): without it the last calls paid for
    // the earlier ones as autovacuum happened to run
    ExecutarComando(QStringLiteral("vacuum nf, cpr, cprpg, doc, docs, cxmv, cxmvs, cde"));

    const auto t0 = std::chrono::steady_clock::now();
    TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarConformeCobranca(Caixa, 0, &fonte);
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    // the rows the call wrote, sent again as the bare statements it issued
    const std::string novos = " > " + std::to_string(ultimoDocumento) + " and doccod < " + std::to_string(Deslocamento);
    const std::string faixa = std::to_string(primeira) + " and " + std::to_string(ultima);
    std::vector<Reenvio> comandos;
    for (auto &&lote : {Reinsercoes("doc", Ler("select * from doc where doccod" + novos + " order by doccod"), {"doccod", "doccxmvcod"}, 1),
                        Reinsercoes("docs", Ler("select docs.* from docs join doc on doccod = docsdoccod where doccod" + novos +
                                                " order by docsdoccod, docsdocsta = 'BA'"), {"docsdoccod"}, 2),
                        Reinsercoes("cxmv", Ler("select cxmv.* from cxmv join doc on doccod = cxmvdoccod where cxmvcxcod = " + std::to_string(Caixa) + " and doccod" + novos), {"cxmvcod", "cxmvdoccod"}, 1),
                        Reinsercoes("cxmvs", Ler("select s.* from cxmvs s join cxmv on cxmvcod = cxmvscxmvcod join doc on doccod = cxmvdoccod"
                                                 " where cxmvcxcod = " + std::to_string(Caixa) + " and doccod" + novos), {"cxmvscxmvcod"}, 1),
                        Reinsercoes("cde", Ler("select * from cde where cdedoccod" + std::string(" > ") + std::to_string(ultimoDocumento) +
                                               " and cdedoccod < " + std::to_string(Deslocamento)), {"cdedoccod"}, 1)})
        comandos.insert(comandos.end(), lote.begin(), lote.end());
    const Linhas parcelas = Ler("select cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta from cprpg where cprpgcprcod between " + faixa);
    for (size_t i = 0; i < parcelas.valores.size(); ++i)
        comandos.push_back({"update cprpg set cprpgsta = $4 where cprpgcprempparcod = $1 and cprpgcprcod = $2 and cprpgcod = $3",
                            {parcelas.valores[i]}, {parcelas.nulos[i]}});
    const Linhas carimbos = Ler("select nfcod, nfefetusuparcod, nfefetdt from nf where nfcod between " + faixa);
    for (size_t i = 0; i < carimbos.valores.size(); ++i)
        comandos.push_back({"update nf set nfefetusuparcod = $2, nfefetdt = $3 where nfcod = $1", {carimbos.valores[i]}, {carimbos.nulos[i]}});
    if (comandos.size() != size_t(notas) * 3 * 6 + size_t(notas)) {
        s.SkipWithError("a chamada não gravou o esperado");
        return {-1, -1};
    }
    return {t, EnviarNus(comandos)};
}

// The sizes settled in turns (each iteration settles every size once, in an order that rotates,
// each on invoices made just before it), medians kept and the sizes' ratio taken turn by turn:
// timed as cases apart, a minute apart, what ran beside each decided the 400 / 200 ratio (1.39x
// to 3.27x from run to run).
void Efetivacao(benchmark::State &s, std::vector<int> tamanhos)
{
    std::map<int, std::pair<std::vector<double>, std::vector<double>>> medidas;
    size_t vez = 0;
    for (auto _ : s) {
        double segundos = 0;
        for (size_t k = 0; k < tamanhos.size(); ++k) {
            const int notas = tamanhos[(vez + k) % tamanhos.size()];
            const auto [servico, nus] = EfetivarUmaVez(s, notas);
            if (servico < 0) return;
            medidas[notas].first.push_back(servico);
            medidas[notas].second.push_back(nus);
            segundos += servico;
        }
        s.SetIterationTime(segundos);
        ++vez;
    }
    for (const auto &[notas, m] : medidas) {
        g_tempos[notas] = {zvbench::Mediana(m.first), zvbench::Mediana(m.second)};
        s.counters["razao_nus_" + std::to_string(notas)] = g_tempos[notas].first / g_tempos[notas].second;
    }
    // the largest size over the smallest, turn by turn (the sizes of a turn settle seconds apart)
    if (tamanhos.size() > 1) {
        const double r = zvbench::MedianaDasRazoes(medidas[tamanhos.back()].first, medidas[tamanhos.front()].first);
        if (r > 0) g_razaoTamanhos = r;
    }
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    BancoBench banco;
    EmpresaAtual = Empresa;
    ParceiroUsuarioLogado = Funcionario;
    Preparar();
    const std::vector<int> tamanhos = zvbench::Fumaca() ? std::vector<int>{20} : std::vector<int>{200, 400};
    zvbench::CasoTempoManual("EfetivarConformeCobranca", [tamanhos](benchmark::State &s) { Efetivacao(s, tamanhos); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(zvbench::Fumaca() ? 1 : 15);
    int status = zvbench::Executar(argc, argv);
    for (const auto &[notas, tempos] : g_tempos)
        if (notas >= 200 && !zvbench::Alvo("efetivar " + std::to_string(notas) + " notas / comandos nus", tempos.second > 0 ? tempos.first / tempos.second : -1, 3.0))
            status = 1;
    const bool medido = g_tempos.count(200) && g_tempos.count(400) && g_tempos[200].first > 0;
    if (!zvbench::Alvo("efetivar 400 / 200 notas", medido ? g_razaoTamanhos : -1, 2.2)) status = 1;
    // the bare statements are twice as many at 400: their own ratio is what the machine did meanwhile
    if (medido && g_tempos[200].second > 0)
        std::printf("comandos nus 400 / 200 notas: %.2fx (sem alvo)\n", g_tempos[400].second / g_tempos[200].second);
    return zvbench::Concluir(status);
}
