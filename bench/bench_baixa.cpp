// Settlements: N open receivables settled into a box by TDMDoc.BaixarDocumentos (locks, status
// and closing read again, history rows, one cash movement each) against the bare statements a
// settlement needs per document (lock, update, history row, movement, its history row); and
// the settlement window's list of 50 000 open documents with the interest proposal on and off.
// Each settlement iteration runs inside a transaction that is rolled back.
//
// Targets (checked after a full run, reported always):
//   - settling 500 documents costs at most 3x the bare statements;
//   - 500 documents cost at most 5.5x 100 (linear);
//   - the list of 50 000 with the interest proposal costs at most 2x the list without it.
//
//   bench_baixa [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, one iteration on the smallest sizes, no target checked.
#include "BancoBench.h"
#include "fumaca.h"

#include "finance/cash/ListaSelecao.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/titles/model/DMDoc.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

constexpr int Empresa = 1;
constexpr int Caixa = 49;
constexpr int Primeiro = 900001;   // the documents of this program
int g_abertos = 50000;
std::map<int64_t, std::pair<double, double>> g_baixa;   // documents -> (service s, bare s)
std::map<bool, double> g_lista;                          // interest proposal -> s
double g_linearidade = -1;                               // 500 / 100 documents, turn by turn

double Segundos(const std::chrono::steady_clock::time_point &desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

void Preparar()
{
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes) values (49, 1, 'CAIXA BENCH BAIXA') on conflict do nothing"));
    ExecutarComando(QStringLiteral("update conf set conf_tx_juros = 3, conf_mora = 2 where confempparcod = :0"), Empresa);
    ExecutarComando(QStringLiteral("delete from docs where docsdoccod >= :0"), Primeiro);
    ExecutarComando(QStringLiteral("delete from doc where doccod >= :0"), Primeiro);
    ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdvenc,"
                                   " docdsta, doc_notafiscal, doc_conta_id, docprovisionado)"
                                   " select :0 + i, :1, 'CRC', 'LA', 100 + i % 900, 'B' || i, 41, (select min(parcod) from par), localtimestamp,"
                                   " current_date - 60 + i % 90, localtimestamp, cast(i as varchar), 40, 'N' from generate_series(0, :2 - 1) as g(i)"),
                    {Primeiro, Empresa, g_abertos});
    ExecutarComando(QStringLiteral("analyze doc"));
}

QString ListaCodigos(int n)
{
    return QStringLiteral("{%1}").arg([n] {
        QStringList t;
        for (int i = 0; i < n; ++i) t << QString::number(Primeiro + i);
        return t.join(u',');
    }());
}

// One settlement of n documents by the service and then by the bare statements, each in a
// transaction rolled back: their seconds.
std::pair<double, double> UmaBaixa(int n)
{
    const int dono = 0;
    TControleTransacao::IniciarTransacao(&dono);
    TDataSet ds(QStringLiteral("select doccod, docempparcod, docnum, docv, docv as valor_pag, current_date as docdpag, docdescb, docjurosb,"
                               " docbancod, docag, doccc, doc_conta_id, doc_cc_id, doctccod, docsta, doc_notafiscal, docobs"
                               " from doc where doccod = any(cast(:0 as integer[])) order by doccod"));
    ds.definirParametros(ListaCodigos(n));
    ds.abrir();
    auto t = std::chrono::steady_clock::now();
    TDMDoc().BaixarDocumentos(ds, Caixa, QStringLiteral("RECEBER"), false, false, false);
    const double a = Segundos(t);
    TControleTransacao::CancelarTransacao(&dono);
    TControleTransacao::IniciarTransacao(&dono);
    t = std::chrono::steady_clock::now();
    ExecutarComando(QStringLiteral("select cxcod from cx where cxcod = :0 for update"), Caixa);
    for (int i = 0; i < n; ++i) {
        const int doc = Primeiro + i;
        ExecutarComando(QStringLiteral("select doccod from doc where doccod = :0 and docempparcod = :1 for update"), {doc, Empresa});
        ExecutarComando(QStringLiteral("update doc set docsta = 'BA', docdbai = localtimestamp, docdpag = current_date, docdonocxcod = :0"
                                       " where doccod = :1 and docempparcod = :2"),
                        {Caixa, doc, Empresa});
        ExecutarComando(QStringLiteral("insert into docs values (:0, :1, 'BA', localtimestamp, 0)"), {Empresa, doc});
        const int mov = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('seq_cxmv')")));
        ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtipo, cxmvcxcod, cxmvv, cxmvsta, cxmvdoccod, cxmv_d_conc)"
                                       " values (:0, :1, 'C', :2, 100, 'B', :3, current_date)"),
                        {Empresa, mov, Caixa, doc});
        ExecutarComando(QStringLiteral("insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi) values (:0, :1, 'B', localtimestamp)"),
                        {Empresa, mov});
    }
    const double b = Segundos(t);
    TControleTransacao::CancelarTransacao(&dono);
    return {a, b};
}

// The two sizes timed in turns, the service and the bare statements of each (the size that goes
// first alternates): as cases a few seconds apart, what ran beside each decided the linearity
// (5.37x against 5.5 in a run of every program). Each side's figure is the median of its runs.
// A turn of 100 documents is five settlements (their mean), as long as one of 500: with one a
// turn the short settlements dodged the bursts of a busy run that the long ones took in (5.86x
// in a run of every program); the linearity is the median of the turns' own ratios, over fifteen
// turns (with nine it went from 4.68x to 5.56x between runs of every program).
void Baixas(benchmark::State &s)
{
    const std::vector<int64_t> tamanhos = zvbench::Tamanhos({100, 500});
    const int64_t maior = tamanhos.back();
    std::map<int64_t, std::pair<std::vector<double>, std::vector<double>>> tempos;
    size_t vez = 0;
    for (auto _ : s) {
        for (size_t k = 0; k < tamanhos.size(); ++k) {
            const int64_t n = tamanhos[(vez + k) % tamanhos.size()];
            const int vezes = zvbench::Fumaca() ? 1 : int(maior / n);
            double servico = 0, nuas = 0;
            for (int r = 0; r < vezes; ++r) {
                const auto [a, b] = UmaBaixa(int(n));
                servico += a;
                nuas += b;
            }
            tempos[n].first.push_back(servico / vezes);
            tempos[n].second.push_back(nuas / vezes);
        }
        ++vez;
    }
    for (const auto &[n, t] : tempos) g_baixa[n] = {zvbench::Mediana(t.first), zvbench::Mediana(t.second)};
    if (tempos.count(100) && tempos.count(500)) {
        g_linearidade = zvbench::MedianaDasRazoes(tempos[500].first, tempos[100].first);
    }
}

void Lista(benchmark::State &s)
{
    const bool juros = s.range(0) != 0;
    double total = 0;
    int chamadas = 0;
    for (auto _ : s) {
        TFiltrosBaixa f;
        f.qualquerData = true;
        const auto t = std::chrono::steady_clock::now();
        TListaSelecao lista;
        lista.Selecionar(SQLDocumentosAbertos(QStringLiteral("RECEBER"), juros), ValoresDocumentosAbertos(Empresa, juros, QDate::currentDate()),
                         CondicoesDocumentosAbertos(f), OrdemDocumentosAbertos());
        total += Segundos(t);
        ++chamadas;
        if (lista.Q.quantidadeRegistros() < g_abertos) throw std::runtime_error("lista incompleta");
    }
    if (chamadas > 0) g_lista[juros] = total / chamadas;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    BancoBench banco;
    EmpresaAtual = Empresa;
    ParceiroUsuarioLogado = 0;
    if (zvbench::Fumaca()) g_abertos = 200;
    Preparar();
    zvbench::Caso("BaixarDocumentos", Baixas)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 15);
    for (int64_t j : {0, 1}) zvbench::Caso("ListaAbertos", Lista)->Arg(j)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 3);
    int status = zvbench::Executar(argc, argv);
    for (const auto &[n, tempos] : g_baixa)
        if (!zvbench::Alvo("baixar " + std::to_string(n) + " documentos / comandos nus", tempos.second > 0 ? tempos.first / tempos.second : -1, 3.0))
            status = 1;
    if (!zvbench::Alvo("baixar 500 / 100 documentos", g_linearidade > 0 ? g_linearidade : -1, 5.5)) status = 1;
    const bool lista = g_lista.count(false) && g_lista.count(true) && g_lista[false] > 0;
    if (!zvbench::Alvo("lista de 50 000 com juros / sem juros", lista ? g_lista[true] / g_lista[false] : -1, 2.0)) status = 1;
    return zvbench::Concluir(status);
}
