// Cost of the product administration applying a brand and a commission category to n ticked
// products (checks, row locks in code order, set-based updates, one transaction) against the
// bare set-based UPDATEs of the same rows sent through libpq. Target: at most 2x the bare
// statements at 1 000 products.
//
//   bench_adm_produto [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "registers/products/admin/AdministracaoProduto.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// Rows just inserted sit packed in full pages: their first hundred or so updates cannot stay on
// their page, so each one moves the row and writes every index of pro and est, until the rows
// have spread out and later updates stay on the page. Whichever case first updated the new rows
// paid that once (the program's case at 1 000, as it runs first). The new rows are brought to
// that settled state here with the bare statements, untimed, so both cases time the same table,
// as a product table that has lived in use is. Not in smoke mode, which times nothing.
void AssentarProdutos(int64_t n)
{
    if (zvbench::Fumaca()) return;
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    const QByteArray ate = QByteArray::number(96000000 + n);
    const char *v[1] = {ate.constData()};
    const char *const passos[] = {"update pro set promarcascod = promarcascod where procod between 96000001 and $1::integer",
                                  "update est set estcecod = estcecod where estprocod between 96000001 and $1::integer and estempparcod = 1"};
    for (int i = 0; i < 200; ++i)
        for (const char *sql : passos) {
            PGresult *r = PQexecParams(c, sql, 1, nullptr, v, nullptr, nullptr, 0);
            const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
            const std::string erro = ok ? std::string() : std::string(PQresultErrorMessage(r));
            PQclear(r);
            if (!ok) throw std::runtime_error(erro);
        }
    // and the dead versions left behind cleared now, not by the autovacuum while a case is timed
    PGresult *r = PQexec(c, "vacuum (analyze) pro, est");
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const std::string erro = ok ? std::string() : std::string(PQresultErrorMessage(r));
    PQclear(r);
    if (!ok) throw std::runtime_error(erro);
}

// n products of the bench with their stock rows in company 1.
QList<int> PrepararProdutos(int64_t n)
{
    const int novos =
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select 96000000 + g, 'ADM BENCH ' || g from generate_series(1, :0) g "
                                       "on conflict do nothing"),
                        int(n));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod) select 1, 96000000 + g from generate_series(1, :0) g "
                                   "on conflict do nothing"),
                    int(n));
    if (novos > 0) AssentarProdutos(n);
    QList<int> r;
    for (int g = 1; g <= n; ++g) r << 96000000 + g;
    return r;
}

// Two brands in turn, so that every apply really changes the rows.
int MarcaDaVez(int i, int a, int b)
{
    return (i % 2) ? a : b;
}

void Nosso_AplicarAdm(benchmark::State &s)
{
    const QList<int> produtos = PrepararProdutos(s.range(0));
    const int a = ValorInteiro(SelecionarValor(QStringLiteral("select min(marcascod) from marcas")));
    const int b = ValorInteiro(SelecionarValor(QStringLiteral("select max(marcascod) from marcas")));
    const QString ce = QString::number(ValorInteiro(SelecionarValor(QStringLiteral("select min(cecod) from ce"))));
    int i = 0;
    for (auto _ : s) {
        TAlteracoesAdmProduto alt;
        alt.marca = QString::number(MarcaDaVez(++i, a, b));
        alt.catComissao = ce;
        AplicarAlteracoesAdmProduto(&s, 1, produtos, alt);
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

void Libpq_UpdatesNus(benchmark::State &s)
{
    PrepararProdutos(s.range(0));
    const int a = ValorInteiro(SelecionarValor(QStringLiteral("select min(marcascod) from marcas")));
    const int b = ValorInteiro(SelecionarValor(QStringLiteral("select max(marcascod) from marcas")));
    const QByteArray ce = QByteArray::number(ValorInteiro(SelecionarValor(QStringLiteral("select min(cecod) from ce"))));
    const QByteArray ate = QByteArray::number(96000000 + s.range(0));
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    int i = 0;
    for (auto _ : s) {
        const QByteArray marca = QByteArray::number(MarcaDaVez(++i, a, b));
        const char *v1[2] = {marca.constData(), ate.constData()};
        const char *v2[2] = {ce.constData(), ate.constData()};
        struct {
            const char *sql;
            int n;
            const char *const *v;
        } passos[] = {
            {"begin", 0, nullptr},
            {"update pro set promarcascod = $1::integer where procod between 96000001 and $2::integer", 2, v1},
            {"update est set estcecod = $1::integer where estprocod between 96000001 and $2::integer and estempparcod = 1", 2, v2},
            {"commit", 0, nullptr},
        };
        bool falhou = false;
        for (const auto &p : passos) {
            PGresult *r = PQexecParams(c, p.sql, p.n, nullptr, p.v, nullptr, nullptr, 0);
            if ((falhou = Falhou(s, r, PGRES_COMMAND_OK))) break;
            PQclear(r);
        }
        if (falhou) {
            PQclear(PQexec(c, "rollback"));
            break;
        }
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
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
        for (int64_t n : zvbench::Tamanhos({100, 1000})) {
            zvbench::Caso("Nosso_AplicarAdm", Nosso_AplicarAdm)->Arg(n);
            zvbench::Caso("Libpq_UpdatesNus", Libpq_UpdatesNus)->Arg(n);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("aplicar a 1 000 produtos / updates nus", "Nosso_AplicarAdm/1000", "Libpq_UpdatesNus/1000", 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_adm_produto: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
