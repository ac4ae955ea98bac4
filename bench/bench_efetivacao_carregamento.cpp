// The lists of the effectivation of loadings: the pending loadings over N loadings (three
// invoices of one open instalment each per loading), against the bare statement of the same
// list (the instalments summed per document and then per loading, with the loading's columns
// and driver, in the list's order); and one loading's documents and three summaries, against
// the bare select of its instalments sent once for each of the four lists the window fills.
//
// Targets (checked after a full run, reported always):
//   - the pending loadings cost at most 2x the bare list (100 000 loadings);
//   - one loading's documents and summaries cost at most 3x the bare select sent four times.
// The first baseline was the bare count and sum of the instalments per loading: the list shows
// per loading the effectivated titles and values, the open value and whether any document is
// still pending (its effectivated value below its whole), so each title's instalments must be
// summed apart, and the loading's columns read; the old baseline did neither
// (docs/desempenho.md, "Baselines"). Its ratio is still printed, for information.
// The second baseline was one bare select: opening a loading fills four lists (the documents
// and three summaries), each a statement of its own, and each round trip costs more than the
// bare select of a loading's three instalments, so no program could come within 3x of it
// (docs/desempenho.md). Its ratio is still printed, for information.
//
//   bench_efetivacao_carregamento [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, 500 loadings, one iteration, no target checked (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "finance/cash/ConsultasEfetivacao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int EmpresaCar = 1;
constexpr int ClienteCar = 48601;
constexpr int OperacaoCar = 48601;
constexpr int CobrancaCar = 4861;
constexpr int PrimeiroCar = 60000000;

int g_carregamentos = 0;   // loadings created so far, from PrimeiroCar

// The loadings' invoices: their own columns and values over loadings c from :4 to :5, three
// each (i), registered at one fixed time (the lists never read it).
const char *const kColunasNfCar = "nfcod, nfempparcod, nfparcod, nfnum, nfvl, nfcarcod, nfopnfcod, nftccod, nfsta, nfcadhorario";
const char *const kCadastroNfCar = "timestamp '2026-12-01 08:00'";
QString ValoresNfCar() { return QStringLiteral("c * 3 + i - 100000000, :0, :1, c * 3 + i - 100000000, 100, c, :2, :3, 'A', %1").arg(QLatin1String(kCadastroNfCar)); }
const char *const kSelecaoNfCar = "from generate_series(:4::integer, :5::integer) as g(c), generate_series(0, 2) as h(i)";

// Runs a statement and reads its rows through; answers how many.
int Medir(const QString &sql, const QVariantList &valores)
{
    TConsulta q(sql);
    q.definirParametros(QVariant(valores));
    q.abrir();
    int linhas = 0;
    for (q.primeiro(); !q.eof(); q.proximo()) ++linhas;
    return linhas;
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
    // three invoices a loading: codes carcod * 3 + 0..2 shifted off the demo's; set-based with
    // nf's row triggers off and its indexes built again after the load (CargaNotas.h), the twins
    // the trigger fills written by the statement (the value's nfvc, the loading's nfpvcarcod,
    // the registration's date and time, the money twins defaulting to 0); a loading's invoices
    // are then written again through the trigger and must come out the same
    CarregarNotasSemGatilhos([&] {
        CarregarComIndicesRefeitos(QStringLiteral("nf"), [&] {
            ExecutarComando(QStringLiteral("insert into nf (%1, nfvc, nfpvcarcod, nfdlan, nfhlan, %2) select %3, 100, c, cast(%4 as date), "
                                           "cast(%4 as time), %5 %6")
                                .arg(QLatin1String(kColunasNfCar), QLatin1String(kNfGemeasZero), ValoresNfCar(),
                                     QLatin1String(kCadastroNfCar), ZerosGemeas(kNfGemeasZero), QLatin1String(kSelecaoNfCar)),
                            {EmpresaCar, ClienteCar, OperacaoCar, CobrancaCar, de, ate});
        });
    });
    ConferirNotasSemGatilhos(QStringLiteral("nfcarcod = :0"), {de}, [&] {
        ExecutarComando(QStringLiteral("insert into nf (%1) select %2 %3").arg(QLatin1String(kColunasNfCar), ValoresNfCar(), QLatin1String(kSelecaoNfCar)),
                        {EmpresaCar, ClienteCar, OperacaoCar, CobrancaCar, de, de});
    });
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

// The bare statement a hand-written client sends for the same list: the loadings' instalments
// summed per document (a document is pending while its effectivated value is below its whole),
// then per loading, with the loading's columns and its driver, the pending ones newest first;
// cancelled invoices, instalments and loadings left out as the list leaves them.
const QString kListaNua = QStringLiteral(
    "select c.carempparcod, c.carcod, c.carcadhorario, c.carsta, s.qt, s.qte, s.vl, s.vle, s.pendente, m.parfan,"
    " left(c.carobs, 100), s.vla, c.carmotparcod"
    " from (select d.carcod, sum(d.qt) as qt, sum(d.qte) as qte, sum(d.vl) as vl, sum(d.vle) as vle, sum(d.vla) as vla,"
    " bool_or(d.vle < d.vl) as pendente"
    " from (select n.nfcarcod as carcod, count(*) as qt, count(*) filter (where p.cprpgsta = 'E') as qte, sum(p.cprpgv) as vl,"
    " coalesce(sum(p.cprpgv) filter (where p.cprpgsta = 'E'), 0) as vle, coalesce(sum(p.cprpgv) filter (where p.cprpgsta = 'A'), 0) as vla"
    " from nf n join cpr t on t.cprnfcod = n.nfcod and t.cprempparcod = n.nfempparcod"
    " join cprpg p on p.cprpgcprempparcod = t.cprempparcod and p.cprpgcprcod = t.cprcod"
    " where n.nfcarcod > 0 and coalesce(n.nfsta, '') <> 'EX' and p.cprpgsta <> 'X'"
    " group by n.nfcarcod, t.cprempparcod, t.cprcod) d group by d.carcod) s"
    " join car c on c.carcod = s.carcod left join par m on m.parcod = c.carmotparcod"
    " where coalesce(c.carsta, '') <> 'EX' and s.pendente order by c.carcod desc");

// The old baseline: the instalments' count and sum per loading, printed for information.
const QString kAgregadoNu = QStringLiteral(
    "select n.nfcarcod, count(*), sum(p.cprpgv) from nf n join cpr c on c.cprnfcod = n.nfcod and c.cprempparcod = n.nfempparcod"
    " join cprpg p on p.cprpgcprempparcod = c.cprempparcod and p.cprpgcprcod = c.cprcod where n.nfcarcod > 0 group by n.nfcarcod");

// Each iteration runs the list, its bare statement and the old baseline once, in turns (each
// in a rotating order, timed apart), so what runs beside the program weighs on all of them alike.
void CasoListaPendentes(int64_t total)
{
    const TFiltrosCarregamentos f;
    zvbench::CasoEmTurnos("CarregamentosPendentes", total, [](int64_t n) { PrepararCarregamentos(int(n)); },
                          {{"ListaPendentes", [f] { Medir(SQLCarregamentosEfetivacao(), ValoresCarregamentosEfetivacao(f)); }},
                           {"ListaNua", [] { Medir(kListaNua, {}); }},
                           {"AgregadoNu", [] { Medir(kAgregadoNu, {}); }}})
        ->Iterations(zvbench::Fumaca() ? 1 : 3)
        ->Unit(benchmark::kMillisecond);
}

// One loading's four lists against one bare select for each, in turns.
void CasoUmCarregamento(int64_t total)
{
    zvbench::CasoEmTurnos("DocumentosEResumos", total, [](int64_t n) { PrepararCarregamentos(int(n)); },
                          {{"DocumentosCarregamento",
                            [] {
                                const int carregamento = PrimeiroCar + g_carregamentos / 2;
                                TFiltrosDocumentosCarregamento f;
                                f.carregamento = carregamento;
                                // the loading's three invoices listed, each in the summaries by charge
                                // type and by operation: a list that found nothing timed no work
                                int linhas[4] = {Medir(SQLDocumentosCarregamento(), ValoresDocumentosCarregamento(f)), 0, 0, 0};
                                int i = 1;
                                for (const QString &sql : {SQLResumoCobrancaOriginal(), SQLResumoCobrancaDesdobrada(), SQLResumoOperacao()})
                                    linhas[i++] = Medir(sql, {carregamento});
                                if (linhas[0] != 3 || linhas[1] == 0 || linhas[3] == 0)
                                    throw std::runtime_error("documentos do carregamento não encontrados");
                            }},
                           {"SelectsNus",
                            [] {
                                const int carregamento = PrimeiroCar + g_carregamentos / 2;
                                for (int lista = 0; lista < 4; ++lista)
                                    Medir(QStringLiteral("select p.* from nf n join cpr c on c.cprnfcod = n.nfcod and c.cprempparcod = n.nfempparcod"
                                                         " join cprpg p on p.cprpgcprempparcod = c.cprempparcod and p.cprpgcprcod = c.cprcod"
                                                         " where n.nfcarcod = :0"),
                                          {carregamento});
                            }}})
        ->Iterations(zvbench::Fumaca() ? 1 : 200)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    BancoBench banco;
    EmpresaAtual = EmpresaCar;
    for (int64_t n : zvbench::Tamanhos({500, 100000})) CasoListaPendentes(n);
    for (int64_t n : zvbench::Tamanhos({500, 100000})) CasoUmCarregamento(n);
    int status = zvbench::Executar(argc, argv);
    for (int64_t n : zvbench::Tamanhos({500, 100000})) {
        if (n < 100000) continue;
        const std::string c = "/" + std::to_string(n);
        if (!zvbench::AlvoRazao("pendentes em " + std::to_string(n) + " carregamentos / lista nua", "ListaPendentes" + c, "ListaNua" + c, 2.0))
            status = 1;
        if (!zvbench::AlvoRazao("documentos e resumos de um carregamento / 4 selects nus", "DocumentosCarregamento" + c, "SelectsNus" + c, 3.0))
            status = 1;
        const double lista = zvbench::Tempo("ListaPendentes" + c), agregado = zvbench::Tempo("AgregadoNu" + c);
        const double documentos = zvbench::Tempo("DocumentosCarregamento" + c), selects = zvbench::Tempo("SelectsNus" + c);
        if (lista > 0 && agregado > 0)
            std::printf("  (informação) pendentes em %lld carregamentos / agregado nu: %.2f\n", static_cast<long long>(n), lista / agregado);
        if (documentos > 0 && selects > 0)
            std::printf("  (informação) documentos e resumos de um carregamento / 1 select nu: %.2f\n", 4 * documentos / selects);
    }
    return zvbench::Concluir(status);
}
