// Cost of saving a new product through ServicoProduto::Salvar (checks under advisory locks,
// stock rows in all 20 companies, generated barcodes) against its bare statements sent
// through libpq on the same connection (product, packaging, 20 stock rows, supplier, in one
// transaction), with 0 and 10 000 other products waiting for a barcode. Target: at most 3x
// the bare statements, whatever the number of products without barcode.
//
//   bench_produto_salvar [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
// Its cases last seconds and its targets compare cases measured apart: beside other programs
// the figure measured what they did. scripts/bench.sh runs it after them, with nothing beside it:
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
}

void ApagarCodigosPendentes()
{
    ExecutarComando(QStringLiteral("update uve set uvecodbar = null where uveprocod between 97000001 and 97999999 and uvecodbar is not null"));
}

void Nosso_SalvarProduto(benchmark::State &s)
{
    PrepararEmpresasEPendentes(s.range(0));
    for (auto _ : s) {
        s.PauseTiming();
        ApagarCodigosPendentes();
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
        s.ResumeTiming();
        ServicoProduto::Salvar(p);
    }
}

void Libpq_InstrucoesNuas(benchmark::State &s)
{
    PrepararEmpresasEPendentes(s.range(0));
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    const QByteArray forn = QByteArray::number(g_fornecedor);
    for (auto _ : s) {
        // the reduced description (the first 17 characters) is unique among the products, as
        // the service keeps it: the run and the sequence come first
        const QByteArray des = QStringLiteral("NU %1-%2 PRODUTO BENCH").arg(QCoreApplication::applicationPid()).arg(++g_seq).toUtf8();
        PGresult *r = PQexec(c, "begin");
        if (Falhou(s, r, PGRES_COMMAND_OK)) break;
        PQclear(r);
        const char *v1[1] = {des.constData()};
        r = PQexecParams(c, "insert into pro (procod, prodes, prodesreduzida, proncm) values (nextval('seq_pro'), $1::text, left($1::text, 17), '10063021') "
                            "returning procod",
                         1, nullptr, v1, nullptr, nullptr, 0);
        if (Falhou(s, r, PGRES_TUPLES_OK)) break;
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
        bool falhou = false;
        for (const auto &p : passos) {
            r = PQexecParams(c, p.sql, p.n, nullptr, p.v, nullptr, nullptr, 0);
            if ((falhou = Falhou(s, r, PGRES_COMMAND_OK))) break;
            PQclear(r);
        }
        if (falhou) {
            PQclear(PQexec(c, "rollback"));
            break;
        }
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
        EmpresaAtual = 1;
        ParceiroUsuarioLogado = 2;
        g_fornecedor = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(min(forparcod), 0) from forn")));
        for (int64_t n : zvbench::Tamanhos({0, 10000})) {
            zvbench::Caso("Nosso_SalvarProduto", Nosso_SalvarProduto)->Arg(n);
            zvbench::Caso("Libpq_InstrucoesNuas", Libpq_InstrucoesNuas)->Arg(n);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("salvar / instruções nuas (0 sem código)", "Nosso_SalvarProduto/0", "Libpq_InstrucoesNuas/0", 3.0)) status = 1;
        if (!zvbench::AlvoRazao("salvar / instruções nuas (10 000 sem código)", "Nosso_SalvarProduto/10000", "Libpq_InstrucoesNuas/10000", 3.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_produto_salvar: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
