// Cost of the portfolio administration's list and of its bulk changes.
//
// The list ("Selecionar" with the default filters: active customers by name, at most 1 000,
// each with the period's invoicing, sales, last purchase and largest delay) over 200 000
// customers, a tenth of them with an invoice of two items in the period and an open
// receivable, against the bare join of the customers with their party, municipality,
// locality and seller, ordered and limited alike. Target: at most 3x the bare join.
//
// Applying a locality, an alternative seller, a price book and a charge type to 5 000 checked
// customers (one transaction) against the same statements run bare, one customer after the
// other. Target: at most 2x the bare statements.
//
//   bench_carteira [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, a small database once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "commercial/portfolio/AdministracaoCarteira.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEmpresa = 9870;
constexpr int kVendedor = 9871;
constexpr int kPrimeiro = 98700000;   // the customers' codes
constexpr int kMun = 9870;
constexpr int kLivro = 9870;
constexpr int kOpnf = 9870;

int g_clientes = 0;
double g_lista = 0, g_juncao = 0, g_aplicar = 0, g_comandos = 0;

double SegundosCarteira(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void Preparar(int clientes)
{
    if (g_clientes == clientes) return;
    for (const char *c : {
             "insert into mun (muncod, mundes, munufsigla) values (9870, 'CIDADE BENCH CARTEIRA', 'ZC') on conflict do nothing",
             "insert into par (parcod, pardes, parsit) values (9870, 'EMPRESA CARTEIRA', 'A'), (9871, 'VENDEDOR CARTEIRA', 'A') on conflict do nothing",
             "insert into emp (empparcod) values (9870) on conflict do nothing",
             "insert into rca (rcaparcod) values (9871) on conflict do nothing",
             "insert into loc (loccod, locdes, locmuncod) values (9870, 'LOC CARTEIRA A', 9870), (9871, 'LOC CARTEIRA B', 9870) on conflict do nothing",
             "insert into lp (lpcod, lpdes, lpuf) values (9870, 'LIVRO CARTEIRA', 'ZC') on conflict do nothing",
             "insert into tc (tccod, tcdes) values (9870, 'TC CARTEIRA') on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (9870, 'VENDA BENCH', 'G', 'VE') on conflict do nothing",
         })
        ExecutarComando(QString::fromLatin1(c));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit, parmuncod, parcnpjcpf) select :0 + g, 'CLIENTE CARTEIRA ' || g, 'A', :1, '' "
                                   "from generate_series(0, :2) g on conflict do nothing"),
                    {kPrimeiro, kMun, clientes - 1});
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cli_av_codigo, cliloccod, clircaparcod, climuncodent, cli_cabecas_gado, cliultnfnum, cliultnfserie) "
                                   "select :0 + g, 2, 9870, cast(:1 as integer), :2, g % 300, case when g % 10 = 0 then g end, case when g % 10 = 0 then 'B' end "
                                   "from generate_series(0, :3) g on conflict do nothing"),
                    {kPrimeiro, kVendedor, kMun, clientes - 1});
    // a tenth of them bought today (two items) and owe an overdue title
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfcadhorario) "
                                   "select :0 + g, cast(:1 as integer), :2 + g, g, 'B', 'FT', cast(:3 as integer), localtimestamp(0) "
                                   "from generate_series(0, :4, 10) g on conflict do nothing"),
                    {kPrimeiro, kEmpresa, kPrimeiro, kOpnf, clientes - 1});
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiqtde, nfivl) select nfcod, 1, 10 + k from nf, generate_series(1, 2) k "
                                   "where nfcod >= :0 and nfcod < :1 and not exists (select 1 from nfi where nfinfcod = nfcod)"),
                    {kPrimeiro, kPrimeiro + clientes});
    ExecutarComando(QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) "
                                   "select cast(:0 as integer), 'CRC', 'AB', 50, current_date - 5, :1 + g from generate_series(0, :2, 10) g "
                                   "where not exists (select 1 from doc where docdevparcod = :3 + g)"),
                    {kEmpresa, kPrimeiro, clientes - 1, kPrimeiro});
    for (const char *t : {"vacuum analyze cli", "vacuum analyze par", "vacuum analyze nf", "vacuum analyze nfi", "vacuum analyze doc"})
        ExecutarComando(QString::fromLatin1(t));
    g_clientes = clientes;
}

int LinhasCarteira(const TFiltroSQL &sql)
{
    auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
    return q->quantidadeLinhas();
}

void Lista(benchmark::State &s)
{
    Preparar(int(s.range(0)));
    TFiltroCarteira f;
    f.de = f.ate = QDate::currentDate();
    f.qualquerData = true;
    const TFiltroSQL nossa = SQLSelecaoCarteira(f, kEmpresa);
    const TFiltroSQL juncao{QStringLiteral("select cli.cliparcod, c.pardes, mun.mundes, loc.locdes, r.pardes as vendedor "
                                           "from cli join par c on c.parcod = cli.cliparcod left join mun on muncod = cli.climuncodent "
                                           "left join loc on loccod = cli.cliloccod left join par r on r.parcod = cli.clircaparcod "
                                           "left join rca on rcaparcod = cli.clircaparcod where c.parsit = 'A' order by c.pardes, cli.cliparcod limit :0"),
                            {1000}};
    LinhasCarteira(nossa);
    LinhasCarteira(juncao);
    // the two alternate; each side's figure is the median of its runs (one run beside a
    // neighbour's burst moves it no more than any other)
    std::vector<double> tn, tj;
    for (auto _ : s) {
        auto t0 = std::chrono::steady_clock::now();
        const int a = LinhasCarteira(nossa);
        tn.push_back(SegundosCarteira(t0));
        t0 = std::chrono::steady_clock::now();
        const int b = LinhasCarteira(juncao);
        tj.push_back(SegundosCarteira(t0));
        if (a != b || a == 0) {
            s.SkipWithError("lista da carteira incompleta");
            return;
        }
    }
    if (!tn.empty()) {
        g_lista = zvbench::Mediana(tn);
        g_juncao = zvbench::Mediana(tj);
    }
}

void Aplicar(benchmark::State &s)
{
    const int clientes = int(s.range(0));
    Preparar(clientes);
    const int quantos = std::min(5000, clientes);
    QList<TClienteCarteira> marcados;
    for (int i = 0; i < quantos; ++i) marcados.append({kPrimeiro + i, QStringLiteral("CLIENTE CARTEIRA %1").arg(i)});
    TAlteracoesCarteira a;
    a.vendedorAlternativo = QString::number(kVendedor);
    a.livro = QString::number(kLivro);
    a.ufFiltro = QStringLiteral("ZC");
    a.tipoCobranca = QStringLiteral("9870");
    double ta = 0, tc = 0;
    int n = 0, vez = 0;
    const int dono = 0;
    for (auto _ : s) {
        const int loc = 9870 + (++vez % 2);
        a.localidade = QString::number(loc);
        auto t0 = std::chrono::steady_clock::now();
        const int feitos = AplicarAlteracoesCarteira(&dono, marcados, a, kEmpresa, kVendedor);
        ta += SegundosCarteira(t0);
        t0 = std::chrono::steady_clock::now();
        // the same statements bare, one customer after the other, in one transaction
        TControleTransacao::Executar(&dono, [&] {
            for (const TClienteCarteira &c : marcados) {
                ExecutarComando(QStringLiteral("update cli set cliloccod = :0 where cliparcod = :1"), {19741 - loc, c.codigo});
                ExecutarComando(QStringLiteral("insert into clirca (clircacliparcod, clircarcaparcod) values (:0, :1) on conflict do nothing"),
                                {c.codigo, kVendedor});
                ExecutarComando(QStringLiteral("insert into clilp (clilpcadusuparcod, clilpcadhorario, clilpcliparcod, clilpempparcod, clilplpcod) "
                                               "values (:0, localtimestamp(0), :1, :2, :3) on conflict (clilpcliparcod, clilpempparcod) do update "
                                               "set clilplpcod = excluded.clilplpcod"),
                                {kVendedor, c.codigo, kEmpresa, kLivro});
                ExecutarComando(QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (:0, :1, 1) on conflict do nothing"),
                                {c.codigo, 9870});
            }
        });
        tc += SegundosCarteira(t0);
        if (feitos != quantos) {
            s.SkipWithError("aplicação incompleta");
            break;
        }
        ++n;
    }
    if (n > 0) {
        g_aplicar = ta / n;
        g_comandos = tc / n;
    }
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        EmpresaAtual = kEmpresa;
        const int64_t clientes = zvbench::Fumaca() ? 2000 : 200000;
        zvbench::Caso("ListaCarteira", Lista)->Arg(clientes)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 20);
        zvbench::Caso("AplicarCarteira", Aplicar)->Arg(clientes)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 5);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::Alvo("lista da carteira 200 000 clientes / junção nua", g_juncao > 0 ? g_lista / g_juncao : -1, 3.0)) status = 1;
        if (!zvbench::Alvo("aplicar em 5 000 clientes / comandos nus", g_comandos > 0 ? g_aplicar / g_comandos : -1, 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_carteira: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
