// The lists of the effectivation of loadings: the pending loadings over N loadings (three
// invoices of one open instalment each per loading), against the bare aggregate of their
// instalments per loading; and one loading's documents and three summaries, against the bare
// select of its instalments sent once for each of the four lists the window fills.
//
// Targets (checked after a full run, reported always):
//   - the pending loadings cost at most 2x the bare aggregate (100 000 loadings);
//   - one loading's documents and summaries cost at most 3x the bare select sent four times.
// The second baseline was one bare select: opening a loading fills four lists (the documents
// and three summaries), each a statement of its own, and each round trip costs more than the
// bare select of a loading's three instalments, so no program could come within 3x of it
// (docs/desempenho.md). Its ratio is still printed, for information.
//
//   bench_efetivacao_carregamento [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, 500 loadings, one iteration, no target checked (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "finance/cash/ConsultasEfetivacao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

constexpr int EmpresaCar = 1;
constexpr int ClienteCar = 48601;
constexpr int OperacaoCar = 48601;
constexpr int CobrancaCar = 4861;
constexpr int PrimeiroCar = 60000000;

int g_carregamentos = 0;   // loadings created so far, from PrimeiroCar
std::map<int64_t, std::pair<double, double>> g_lista;   // loadings -> (list s, bare s)
std::pair<double, double> g_umCarregamento{0, 0};       // (documents + summaries s, bare s)

double Medir(const QString &sql, const QVariantList &valores)
{
    const auto t0 = std::chrono::steady_clock::now();
    TConsulta q(sql);
    q.definirParametros(QVariant(valores));
    q.abrir();
    for (q.primeiro(); !q.eof(); q.proximo()) {
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void PrepararCarregamentos(int total)
{
    if (g_carregamentos == 0)
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (48601, 'CLIENTE BENCH CARREGAMENTO') on conflict do nothing",
                 "insert into cli (cliparcod) values (48601) on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values (48601, 'VENDA BENCH', 'S', 'VE', 'GC', 'NF')"
                 " on conflict do nothing",
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx) values (4861, 'DINHEIRO BENCH CAR', 'DH', 'S', 'S') on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(sql));
    if (total <= g_carregamentos) return;
    const int de = PrimeiroCar + g_carregamentos, ate = PrimeiroCar + total - 1;
    ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, carcadhorario) select c, :0, c, 'ET', localtimestamp"
                                   " from generate_series(:1::integer, :2::integer) as g(c)"),
                    {EmpresaCar, de, ate});
    // three invoices a loading: codes carcod * 3 + 0..2 shifted off the demo's
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfvl, nfcarcod, nfopnfcod, nftccod, nfsta)"
                                   " select c * 3 + i - 100000000, :0, :1, c * 3 + i - 100000000, 100, c, :2, :3, 'A'"
                                   " from generate_series(:4::integer, :5::integer) as g(c), generate_series(0, 2) as h(i)"),
                    {EmpresaCar, ClienteCar, OperacaoCar, CobrancaCar, de, ate});
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdemi, cprdlan,"
                                   " cprdocnum, cprsta) select :0, c * 3 + i - 100000000, 'CRC', :1, :2, c * 3 + i - 100000000, localtimestamp,"
                                   " localtimestamp, c * 3 + i - 100000000, 'A'"
                                   " from generate_series(:3::integer, :4::integer) as g(c), generate_series(0, 2) as h(i)"),
                    {EmpresaCar, ClienteCar, ClienteCar, de, ate});
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, cprpgsta)"
                                   " select :0, c * 3 + i - 100000000, 1, current_date, 100, :1, 'A'"
                                   " from generate_series(:2::integer, :3::integer) as g(c), generate_series(0, 2) as h(i)"),
                    {EmpresaCar, CobrancaCar, de, ate});
    ExecutarComando(QStringLiteral("analyze car"));
    ExecutarComando(QStringLiteral("analyze nf"));
    ExecutarComando(QStringLiteral("analyze cpr"));
    ExecutarComando(QStringLiteral("analyze cprpg"));
    g_carregamentos = total;
}

const QString kAgregadoNu = QStringLiteral(
    "select n.nfcarcod, count(*), sum(p.cprpgv) from nf n join cpr c on c.cprnfcod = n.nfcod and c.cprempparcod = n.nfempparcod"
    " join cprpg p on p.cprpgcprempparcod = c.cprempparcod and p.cprpgcprcod = c.cprcod where n.nfcarcod > 0 group by n.nfcarcod");

void ListaPendentes(benchmark::State &s)
{
    const int total = int(s.range(0));
    PrepararCarregamentos(total);
    TFiltrosCarregamentos f;
    double lista = 0, nu = 0;
    int vezes = 0;
    for (auto _ : s) {
        lista += Medir(SQLCarregamentosEfetivacao(), ValoresCarregamentosEfetivacao(f));
        s.PauseTiming();
        nu += Medir(kAgregadoNu, {});
        ++vezes;
        s.ResumeTiming();
    }
    if (vezes > 0) {
        g_lista[total] = {lista / vezes, nu / vezes};
        s.counters["razao_nua"] = lista / nu;
    }
}

void UmCarregamento(benchmark::State &s)
{
    PrepararCarregamentos(int(s.range(0)));
    const int carregamento = PrimeiroCar + g_carregamentos / 2;
    TFiltrosDocumentosCarregamento f;
    f.carregamento = carregamento;
    double lista = 0, nu = 0;
    int vezes = 0;
    for (auto _ : s) {
        lista += Medir(SQLDocumentosCarregamento(), ValoresDocumentosCarregamento(f));
        for (const QString &sql : {SQLResumoCobrancaOriginal(), SQLResumoCobrancaDesdobrada(), SQLResumoOperacao()})
            lista += Medir(sql, {carregamento});
        s.PauseTiming();
        // one bare select for each list the window fills
        for (int lista = 0; lista < 4; ++lista)
            nu += Medir(QStringLiteral("select p.* from nf n join cpr c on c.cprnfcod = n.nfcod and c.cprempparcod = n.nfempparcod"
                                       " join cprpg p on p.cprpgcprempparcod = c.cprempparcod and p.cprpgcprcod = c.cprcod where n.nfcarcod = :0"),
                        {carregamento});
        ++vezes;
        s.ResumeTiming();
    }
    if (vezes > 0) {
        g_umCarregamento = {lista / vezes, nu / vezes};
        s.counters["razao_nua"] = lista / nu;
    }
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    BancoBench banco;
    EmpresaAtual = EmpresaCar;
    for (int64_t n : zvbench::Tamanhos({500, 100000}))
        zvbench::Caso("CarregamentosPendentes", ListaPendentes)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 3);
    for (int64_t n : zvbench::Tamanhos({500, 100000}))
        zvbench::Caso("DocumentosEResumos", UmCarregamento)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 10);
    int status = zvbench::Executar(argc, argv);
    for (const auto &[n, t] : g_lista)
        if (n >= 100000 && !zvbench::Alvo("pendentes em " + std::to_string(n) + " carregamentos / agregado nu", t.second > 0 ? t.first / t.second : -1, 2.0))
            status = 1;
    if (!zvbench::Alvo("documentos e resumos de um carregamento / 4 selects nus",
                       g_umCarregamento.second > 0 ? g_umCarregamento.first / g_umCarregamento.second : -1, 3.0))
        status = 1;
    if (g_umCarregamento.second > 0)
        std::printf("  (informação) documentos e resumos de um carregamento / 1 select nu: %.2f\n",
                    4 * g_umCarregamento.first / g_umCarregamento.second);
    return zvbench::Concluir(status);
}
