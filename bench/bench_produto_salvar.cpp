// Cost of saving a new product through ServicoProduto::Salvar (checks under advisory locks,
// stock rows in all 20 companies, generated barcodes) against its bare statements sent
// through libpq on the same connection (product, packaging, 20 stock rows, supplier, in one
// transaction), with 0 and 10 000 other products waiting for a barcode. Target: at most 3x
// the bare statements, whatever the number of products without barcode. At each number the
// save and its bare statements are timed in turns (zvbench::CasoEmTurnos).
//
//   bench_produto_salvar [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
// Its cases last seconds, and the save waits on the server's disk and locks, which the other
// programs' load moves: scripts/bench.sh runs it after them, with nothing beside it:
// bench.sh: sozinho
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ServicoProduto.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

int g_fornecedor = 0;
int g_seq = 0;

// 20 companies, and `semCodigo` products of the bench whose packaging has no barcode.
void PrepararEmpresasEPendentes(int64_t semCodigo)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) select 98000 + g, 'EMPRESA BENCH ' || g "
                                   "from generate_series(1, 30) g on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod) select 98000 + g from generate_series(1, 30) g "
                                   "where (select count(*) from emp) + g <= 20 on conflict do nothing"));
    ExecutarComando(QStringLiteral("update conf set confgerarcodbarauto = 'S' where confempparcod = 1"));
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select 97000000 + g, 'PENDENTE BENCH ' || g "
                                   "from generate_series(1, :0) g on conflict do nothing"),
                    int(semCodigo));
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes) select 97000000 + g, nextval('uve_uvecod_seq'), 'UN' "
                                   "from generate_series(1, :0) g where not exists (select 1 from uve where uveprocod = 97000000 + g)"),
                    int(semCodigo));
    // the statistics a running database's autovacuum keeps, for the rows just written: planned on
    // the demo's thousand products, the save's batch of reduced descriptions walked the key of
    // every product for its window of pending ones (30 ms a save, 8x its bare statements, on a
    // freshly loaded demo)
    ExecutarComando(QStringLiteral("analyze pro, uve"));
}

void ApagarCodigosPendentes()
{
    ExecutarComando(QStringLiteral("update uve set uvecodbar = null where uveprocod between 97000001 and 97999999 and uvecodbar is not null"));
}

// A new product of the bench, as the register's window hands it to the service.
Produto NovoProduto()
{
    Produto p;
    p.prodes = QStringLiteral("PRODUTO BENCH SERVICO %1 %2").arg(QCoreApplication::applicationPid()).arg(++g_seq);
    p.proncm = QStringLiteral("10063021");
    p.prodeppcod = 1;
    p.promarcascod = 900;
    p.estoque.estappcod = 1;
    EmbalagemProduto e;
    e.uvedes = QStringLiteral("FARDO");
    p.embalagens << e;
    FornecedorProduto f;
    f.fpeforparcod = g_fornecedor;
    p.fornecedores << f;
    return p;
}

// A statement with its values sent through libpq: a status other than the expected one raises
// the server's message.
PGresult *ExecutarParametros(PGconn *c, const char *sql, int n, const char *const *valores, ExecStatusType esperado)
{
    PGresult *r = PQexecParams(c, sql, n, nullptr, valores, nullptr, nullptr, 0);
    if (PQresultStatus(r) != esperado) {
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(erro);
    }
    return r;
}

// The product's rows as bare statements in one transaction, rolled back when one of them fails.
void InstrucoesNuas()
{
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    const QByteArray forn = QByteArray::number(g_fornecedor);
    // the reduced description (the first 17 characters) is unique among the products, as
    // the service keeps it: the run and the sequence come first
    const QByteArray des = QStringLiteral("NU %1-%2 PRODUTO BENCH").arg(QCoreApplication::applicationPid()).arg(++g_seq).toUtf8();
    ExecutarNu(c, "begin");
    try {
        const char *v1[1] = {des.constData()};
        PGresult *r = ExecutarParametros(c,
                                         "insert into pro (procod, prodes, prodesreduzida, proncm) values (nextval('seq_pro'), $1::text, "
                                         "left($1::text, 17), '10063021') returning procod",
                                         1, v1, PGRES_TUPLES_OK);
        const QByteArray procod = PQgetvalue(r, 0, 0);
        PQclear(r);
        const char *v2[1] = {procod.constData()};
        const char *v3[2] = {procod.constData(), forn.constData()};
        struct {
            const char *sql;
            int n;
            const char *const *v;
        } passos[] = {
            {"insert into uve (uveprocod, uvecod, uvedes, uvecodbar) select $1::integer, u, 'FARDO', "
             "f_gerar_codbar(lpad($1::text, 5, '0') || lpad(u::text, 5, '0'), 'EAN13') from (select nextval('uve_uvecod_seq')::integer as u) x",
             1, v2},
            {"insert into est (estempparcod, estprocod) select empparcod, $1::integer from emp", 1, v2},
            {"insert into fpe (fpeforparcod, fpeempparcod, fpeprocod) values ($2::integer, 1, $1::integer)", 2, v3},
            {"commit", 0, nullptr},
        };
        for (const auto &p : passos) PQclear(ExecutarParametros(c, p.sql, p.n, p.v, PGRES_COMMAND_OK));
    } catch (...) {
        PQclear(PQexec(c, "rollback"));
        throw;
    }
}

// The save and its bare statements at `semCodigo` products waiting for a barcode, timed in
// turns. Each save gives codes to some of the waiting products; their codes are taken away
// again before the next save, untimed, and its product is made then too.
void CasoSalvarProduto(int64_t semCodigo)
{
    auto produto = std::make_shared<Produto>();
    zvbench::CasoEmTurnos("SalvarProduto", semCodigo, [](int64_t n) { PrepararEmpresasEPendentes(n); },
                          {{"Nosso_SalvarProduto", [produto] { ServicoProduto::Salvar(*produto); },
                            [produto] {
                                ApagarCodigosPendentes();
                                *produto = NovoProduto();
                            }},
                           {"Libpq_InstrucoesNuas", InstrucoesNuas}});
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        EmpresaAtual = 1;
        ParceiroUsuarioLogado = 2;
        g_fornecedor = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(min(forparcod), 0) from forn")));
        for (int64_t n : zvbench::Tamanhos({0, 10000})) CasoSalvarProduto(n);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("salvar / instruções nuas (0 sem código)", "Nosso_SalvarProduto/0", "Libpq_InstrucoesNuas/0", 3.0)) status = 1;
        if (!zvbench::AlvoRazao("salvar / instruções nuas (10 000 sem código)", "Nosso_SalvarProduto/10000", "Libpq_InstrucoesNuas/10000", 3.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_produto_salvar: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
