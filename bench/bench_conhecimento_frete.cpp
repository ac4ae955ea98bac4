// Cost of saving a freight bill over 200 invoices of 50 items (TServicoConhecimentoFrete: the
// links and freight of the previous save undone, the bill written, the invoices linked and the
// total spread over every item with its costs worked out again) against the bare statements of
// its rows sent through libpq in one transaction; and of importing a carrier's sheet of 5 000
// rows (TImportacaoCFrete: every cell checked, then the inserts) against its bare inserts.
// Targets: at most 2x each; the bill's cost grows linearly with its items. Each work and its bare
// statements are timed in turns (zvbench::CasoEmTurnos).
// Every turn of the bill, the save's and the bare statements', meets the same tables: both leave
// the bill linked to the same invoices with the same freight and costs, and the tables they write
// are vacuumed before each turn, untimed. Without that each run paid for the dead versions of
// the runs before it (each run rewrites every item and stock row it touches: the bare
// statements took 3.1 s, 3.7 s, 4.1 s on three runs in a row), and autovacuum cleared them in
// whichever turn it happened to start. The rows written are analysed once, before the turns, as
// a running database's autovacuum would (its analyze of the 10 000 new items otherwise started
// in whichever turn). The 200 invoices take nine turns, their medians compared (a turn is
// seconds long, and a case timed by Google Benchmark's minimum time ran one: a single sample
// each side, 0.33x to 2.30x in five runs alone).
//
//   bench_conhecimento_frete [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/orders/frete/ImportacaoCFrete.h"
#include "purchasing/orders/frete/ServicoConhecimentoFrete.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kEmpresaCF = 99940, kTransportadora = 99941, kFornecedorCF = 99942;
TConhecimentoFrete g_bill;
int64_t g_notas = 0;

// n invoices of 50 items each of the company, and one bill linking them all
void PrepararConhecimento(int64_t notas)
{
    if (g_notas == notas) return;
    g_notas = notas;
    for (const char *sql : {
             "delete from cfpg where cfpg_cfrete_id in (select cfrete_id from cfrete where cfrete_empparcod = 99940)",
             "delete from cfrete where cfrete_empparcod = 99940", "delete from nfi where nfinfempparcod = 99940",
             "delete from nf where nfempparcod = 99940",
             "insert into par (parcod, pardes, parcnpjcpf) values (99940, 'EMPRESA BENCH FRETE', ''), (99941, 'TRANSPORTADORA BENCH', '11222333000181'), "
             "(99942, 'FORNECEDOR BENCH FRETE', '') on conflict do nothing",
             "insert into emp (empparcod) values (99940) on conflict do nothing",
             "insert into forn (forparcod) values (99941), (99942) on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfcpr, opnfcv) values (99940, 'FRETE BENCH', 'E', 'CT', 'N', 'S') "
             "on conflict (opnfcod) do nothing",
             "insert into pro (procod, prodes) select 9940000 + i, 'BENCH FRETE ' || i from generate_series(1, 50) i on conflict do nothing",
             "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult) select 9940000 + i, 9940000 + i, 'CX', 'CX', 12 from generate_series(1, 50) i "
             "on conflict do nothing",
             "insert into est (estempparcod, estprocod, estnfultentr, estserieultentr, estforparcodultentr) select 99940, 9940000 + i, 1, '1', 99942 "
             "from generate_series(1, 50) i on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvlpro, nfvl) select 9940000 + n, 99940, 99942, n, '1', "
                                   "'SA', 50 * 100, 50 * 100 from generate_series(1, :0) n"),
                    int(notas));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl) "
                                   "select 9940000 + n, n, '1', 99942, 99940, 9940000 + i, 9940000 + i, 2, 12, 100 from generate_series(1, :0) n, "
                                   "generate_series(1, 50) i"),
                    int(notas));
    EmpresaAtual = kEmpresaCF;
    TServicoConhecimentoFrete s(TModoConhecimento::Entrada, kEmpresaCF);
    g_bill = s.Novo();
    for (const auto &[c, v] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"cfrete_conhecimento", 1}, {"cfrete_serie", QStringLiteral("1")}, {"cfrete_modelo", QStringLiteral("08")}, {"cfrete_opnfcod", 99940},
             {"cfrete_fornecedor_cod", kTransportadora}, {"cfrete_cfop", QStringLiteral("1352")}, {"cfrete_cst", QStringLiteral("000")},
             {"cfrete_cstpiscofinscod", QStringLiteral("50")}, {"cfrete_comp_totalserv", QVariant::fromValue(Decimal(777))}})
        g_bill.definir(QString::fromLatin1(c), v);
    for (const char *c : {"cfrete_comp_bcicms", "cfrete_comp_aliqicms", "cfrete_comp_vicms", "cfrete_comp_isento", "cfrete_comp_outros", "cfrete_vl_bc_pis",
                          "cfrete_aliq_pis", "cfrete_vl_pis", "cfrete_vl_bc_cofins", "cfrete_aliq_cofins", "cfrete_vl_cofins"})
        g_bill.definir(QString::fromLatin1(c), QVariant::fromValue(Decimal()));
    for (int n = 1; n <= notas; ++n) g_bill.notas.append({9940000 + n, n, kFornecedorCF, kEmpresaCF, QStringLiteral("1"), QString()});
    s.Gravar(g_bill);
    ExecutarComando(QStringLiteral("vacuum analyze nf, nfi, est, cfrete"));
}

// the dead versions of the turn before cleared, untimed (see the head of the file)
void LimparVersoesMortas() { ExecutarComando(QStringLiteral("vacuum nf, nfi, est")); }

// The rows' own statements: the bill updated, the links undone and written again, each item's
// freight and costs and the stock rows' last-entry freight, in one transaction.
std::string ComandosNus(int64_t notas)
{
    const std::string id = std::to_string(g_bill.id);
    std::string sql = "begin; update cfrete set cfrete_obs = 'BENCH', cfrete_comp_totalserv = 777 where cfrete_id = " + id + "; "
                      "update nf set nfconhecfretecod = null where nfconhecfretecod = " + id + " and nfempparcod = 99940; ";
    for (int n = 1; n <= notas; ++n) {
        const std::string nf = std::to_string(9940000 + n);
        sql += "update nf set nfconhecfretecod = " + id + " where nfcod = " + nf + " and nfempparcod = 99940 and nfconhecfretecod is null; ";
        for (int i = 1; i <= 50; ++i) {
            const std::string p = std::to_string(9940000 + i);
            sql += "update nfi set nfivlfreteconhecfrete = 0.077700, nficustocompra = 100.0777, nficustoreal = 100.0777 where nfinfcod = " + nf +
                   " and nfiprocod = " + p + " and nfiuvecod = " + p + "; ";
            sql += "update est set estvlfreteultentr = 0.003238 where estprocod = " + p + " and estempparcod = 99940 and estnfultentr = " +
                   std::to_string(n) + "; ";
        }
    }
    return sql + "commit;";
}

// The bill saved by the service and its bare statements, timed in turns (zvbench::CasoEmTurnos):
// both sides of the ratio meet the same neighbours.
void CasoConhecimento(int64_t notas)
{
    auto sql = std::make_shared<std::string>();
    auto servico = std::make_shared<TServicoConhecimentoFrete>(TModoConhecimento::Entrada, kEmpresaCF);
    zvbench::CasoEmTurnos("GravarConhecimento", notas,
                          [sql](int64_t n) {
                              PrepararConhecimento(n);
                              *sql = ComandosNus(n);
                          },
                          {{"Nosso_GravarConhecimento", [servico] { servico->Gravar(g_bill); }, LimparVersoesMortas},
                           {"Libpq_Comandos", [sql] { ExecutarNu(TControleTransacao::ObterDatabase()->pg(), *sql); }, LimparVersoesMortas}})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(zvbench::Fumaca() ? 1 : (notas >= 200 ? 9 : 15));
}

// a carrier's sheet of n rows (.csv) whose receivers are registered
QString g_planilha;
QTemporaryDir *g_pasta = nullptr;
void PrepararPlanilha(int64_t linhas)
{
    static int64_t preparado = -1;
    if (preparado == linhas) return;
    preparado = linhas;
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (99943, 'DESTINATARIO BENCH', '52998224725') on conflict do nothing"));
    if (!g_pasta) g_pasta = new QTemporaryDir;
    g_planilha = g_pasta->path() + QStringLiteral("/planilha.csv");
    QFile f(g_planilha);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray t = "A;B;C;D;E;F;G;H;I;J;K;L;M;N;O;P;Q;R;S;T;U;V;W;X\r\n";
    for (int l = 1; l <= linhas; ++l)
        t += "1;;;" + QByteArray::number(l) + ";10/03/2026;;;;52998224725;;;;;;CIF;;;;;150,50;;1.000,00;12,00;120,00\r\n";
    f.write(t);
}

// The sheet imported and its bare inserts, timed in turns; the rows of the run before are
// deleted before each run, untimed.
void CasoPlanilha(int64_t linhas)
{
    const auto apagar = [] { ExecutarComando(QStringLiteral("delete from cfrete where cfrete_empparcod = 99940 and cfrete_serie = 'U'")); };
    std::string sql = "begin; ";
    for (int l = 1; l <= linhas; ++l)
        sql += "insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_tipo, cfrete_conhecimento, cfrete_serie, cfrete_subserie, cfrete_modelo, "
               "cfrete_destinatario_cod, cfrete_demi, cfrete_dlan, cfrete_situacao, cfrete_frete, cfrete_fornecedor_cod, cfrete_cfop, cfrete_comp_bcicms, "
               "cfrete_comp_aliqicms, cfrete_comp_vicms, cfrete_comp_isento, cfrete_comp_outros, cfrete_comp_totalserv) values (nextval('seq_cfrete'), "
               "99940, 'E', " + std::to_string(l) + ", 'U', '', '08', 99943, '2026-03-10', '2026-03-10', 'N', '1', 99941, '1352', 1000, 12, 120, 0, 0, "
               "150.5); ";
    sql += "commit;";
    zvbench::CasoEmTurnos("ImportarPlanilha", linhas, [](int64_t n) { PrepararPlanilha(n); },
                          {{"Nosso_ImportarPlanilha", [] { TImportacaoCFrete(kEmpresaCF, kTransportadora, QDate(2026, 3, 15)).Importar(g_planilha, {}); },
                            apagar},
                           {"Libpq_Inserts", [sql] { ExecutarNu(TControleTransacao::ObterDatabase()->pg(), sql); }, apagar}})
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        RegistrarRotinasPreco();
        for (int64_t n : zvbench::Tamanhos({20, 200})) CasoConhecimento(n);
        for (int64_t n : zvbench::Tamanhos({5000})) CasoPlanilha(n);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("conhecimento de 200 notas x 50 itens / comandos nus", "Nosso_GravarConhecimento/200", "Libpq_Comandos/200", 2.0))
            status = 1;
        if (!zvbench::AlvoRazao("planilha de 5 000 conhecimentos / inserts nus", "Nosso_ImportarPlanilha/5000", "Libpq_Inserts/5000", 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_conhecimento_frete: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
