// Cost of saving a basket production order of 20 basket rows of 40 components each
// (OrdemCestaServico::Gravar: the header, the rows, the components from the compositions and the
// order's reservation recompute in one transaction) against its bare statements sent through
// libpq in one transaction; and of entering such an order (EntradaCestaServico::Efetivar: the
// status, the produced quantities, 800 components out and 20 baskets in through f_insert_estmv,
// the costs and the recompute) against its bare stock-function calls. Targets: at most 3x and
// 2x. Each work and its bare statements are timed in turns (zvbench::CasoEmTurnos), the median
// of 30 turns: timed as cases apart, what ran beside each decided the ratio (the entry read
// 2.00x in a full run), and so did the order of the cases: alone, the bare calls ran after every
// entry, on stock rows the entries had rewritten three times each, and read 1.3x.
//
//   bench_ordem_cesta [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "production/baskets/EntradaCesta.h"
#include "production/baskets/OrdemCesta.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kEmpresaCesta = 99960;
constexpr int kCestaBase = 99960000;        // baskets kCestaBase + 1 ... + n
constexpr int kComponenteBase = 99961000;   // components kComponenteBase + 1 ... + 40 x n
constexpr int kComponentes = 40;

// n baskets of 40 components each, every product with a packaging and plenty of stock; the
// company has produced them before.
void Preparar(int64_t cestas)
{
    EmpresaAtual = kEmpresaCesta;
    ParceiroUsuarioLogado = 1;
    const int n = int(cestas), m = int(cestas) * kComponentes;
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select :0 + g, 'CESTA BENCH ' || g from generate_series(1, :1) g "
                                   "on conflict do nothing"),
                    {kCestaBase, n});
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select :0 + g, 'ITEM BENCH ' || g from generate_series(1, :1) g "
                                   "on conflict do nothing"),
                    {kComponenteBase, m});
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvetipo, uveun, uvemult, uvedispven) "
                                   "select procod, procod, 'UN', 'P', 'UN', 1, 'S' from pro where procod between :0 and :1 on conflict do nothing"),
                    {kCestaBase + 1, kComponenteBase + m});
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estcustoreal) "
                                   "select :0, procod, 100000000, 1 from pro where procod between :1 and :2 on conflict do nothing"),
                    {kEmpresaCesta, kCestaBase + 1, kComponenteBase + m});
    ExecutarComando(QStringLiteral("insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) select :0 + c, :1 + (c - 1) * :2 + k, 1 "
                                   "from generate_series(1, :3) c cross join generate_series(1, :4) k on conflict do nothing"),
                    {kCestaBase, kComponenteBase, kComponentes, n, kComponentes});
    // the company's past: 200 orders produced, with their components, known to the planner
    if (ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from op where opempparcod = :0 and opsta = 'PD'"), kEmpresaCesta)) == 0) {
        ExecutarComando(QStringLiteral("with o as (insert into op (opcod, opempparcod, opsta, opcadhorario) select nextval('op_opcod_seq'), :0, 'PD', "
                                       "localtimestamp(0) from generate_series(1, 200) returning opcod), "
                                       "i as (insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) select o.opcod, :1 + c, 10, 10 "
                                       "from o cross join generate_series(1, :2) c returning opiopcod, opiprocod) "
                                       "insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) "
                                       "select i.opiopcod, b.cbicbprocod, b.cbiitemprocod, b.cbiqtde from i join cbi b on b.cbicbprocod = i.opiprocod"),
                        {kEmpresaCesta, kCestaBase, n});
        for (const char *t : {"op", "opi", "opimp", "est", "cbi"}) ExecutarComando(QStringLiteral("analyze ") + QLatin1String(t));
    }
}

OrdemCesta Ordem(int64_t cestas)
{
    OrdemCesta o;
    for (int c = 1; c <= cestas; ++c) {
        CestaOrdem r;
        r.procod = kCestaBase + c;
        r.opiqtde = Decimal(10);
        o.cestas << r;
    }
    return o;
}

// Orders of the benchmark no longer count: excluded, off the timing.
void Excluir() { ExecutarComando(QStringLiteral("update op set opsta = 'EX' where opempparcod = :0 and opsta <> 'EX'"), kEmpresaCesta); }

// One save of a new order (Gravar), the orders before it excluded first (untimed).
void GravarOrdem(int64_t cestas)
{
    OrdemCesta o = Ordem(cestas);
    OrdemCestaServico::Gravar(o);
}

// The same work as bare statements: the code, the header, the rows, the components from the
// compositions and the recompute of the order's products, in one transaction.
std::string SqlGravar(int64_t cestas)
{
    const std::string emp = std::to_string(kEmpresaCesta);
    std::string sql = "begin; insert into op (opcod, opempparcod, opsta, opcadhorario) values (nextval('op_opcod_seq'), " + emp +
                      ", 'AA', localtimestamp(0)); insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) values ";
    for (int k = 1; k <= cestas; ++k)
        sql += (k > 1 ? ", " : "") + std::string("(currval('op_opcod_seq'), ") + std::to_string(kCestaBase + k) + ", 10, 0)";
    sql += "; insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) select currval('op_opcod_seq'), cbicbprocod, "
           "cbiitemprocod, cbiqtde from cbi where cbicbprocod between " + std::to_string(kCestaBase + 1) + " and " +
           std::to_string(kCestaBase + cestas) + "; select f_tratar_reserva(" + emp + ", null, currval('op_opcod_seq')::integer); commit;";
    return sql;
}

// An entry (Efetivar) of an order saved just before (untimed) with every basket produced.
struct Entrada {
    int opcod = 0;
    QList<CestaEntrada> produzidas;
};

void PrepararEntrada(Entrada &e, int64_t cestas)
{
    OrdemCesta o = Ordem(cestas);
    OrdemCestaServico::Gravar(o);
    e.opcod = o.opcod;
    e.produzidas = EntradaCestaServico::Abrir(o.opcod).cestas;
    for (CestaEntrada &c : e.produzidas) c.opiqtdeate = Decimal(10);
}

// The bare stock-function calls of an entry: every component out and every basket in, in one
// transaction.
std::string SqlMovimentos(int64_t cestas)
{
    const std::string emp = std::to_string(kEmpresaCesta);
    std::string sql = "begin;";
    for (int k = 1; k <= cestas * kComponentes; ++k)
        sql += " select f_insert_estmv(" + emp + ", " + std::to_string(kComponenteBase + k) +
               ", 1, 'UN', 'UN', 1, 'S', 'G', 10, 'BENCH', 'SAIDA', 1, 1, " + emp + ", 0, 'ENTRADA PRODUCAO');";
    for (int k = 1; k <= cestas; ++k)
        sql += " select f_insert_estmv(" + emp + ", " + std::to_string(kCestaBase + k) +
               ", 1, 'UN', 'UN', 1, 'E', 'G', 10, 'BENCH', 'ENTRADA', 1, 1, " + emp + ", 0, 'ENTRADA PRODUCAO');";
    sql += " commit;";
    return sql;
}

PGconn *Conexao() { return TControleTransacao::ObterDatabase()->pg(); }

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        const int turnos = zvbench::Fumaca() ? 1 : 30;
        for (int64_t n : zvbench::Tamanhos({20})) {
            const std::string gravar = SqlGravar(n), movimentos = SqlMovimentos(n);
            zvbench::CasoEmTurnos("Gravar", n, Preparar,
                                  {{"Nosso_GravarOrdem", [n] { GravarOrdem(n); }, Excluir},
                                   {"Libpq_Gravar", [gravar] { ExecutarNu(Conexao(), gravar); }, Excluir}})
                ->Iterations(turnos)
                ->Unit(benchmark::kMillisecond);
            auto entrada = std::make_shared<Entrada>();
            zvbench::CasoEmTurnos("Efetivar", n, Preparar,
                                  {{"Nosso_Efetivar", [entrada] { EntradaCestaServico::Efetivar(entrada->opcod, entrada->produzidas); },
                                    [entrada, n] { PrepararEntrada(*entrada, n); }},
                                   {"Libpq_Movimentos", [movimentos] { ExecutarNu(Conexao(), movimentos); }}})
                ->Iterations(turnos)
                ->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("gravar ordem de 20 cestas x 40 itens / comandos nus", "Nosso_GravarOrdem/20", "Libpq_Gravar/20", 3.0)) status = 1;
        if (!zvbench::AlvoRazao("entrada de 20 cestas x 40 itens / chamadas nuas de estoque", "Nosso_Efetivar/20", "Libpq_Movimentos/20", 2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_ordem_cesta: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
