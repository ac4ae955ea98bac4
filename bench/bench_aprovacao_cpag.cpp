// The payables approval over generated pending instalments of company 78: the approval list
// as the window reads it (SQLAprovacaoContasPagar, names of partner, charge type and account
// joined in) against the list's own statement prepared by hand through libpq, its values read
// as the window reads them (the baseline of what the user sees), the two timed in turns with
// medians, target at most 1.5x; beside
// it, for information only, the first baseline: the bare SELECT of the same pending instalments
// through libpq, which reads 8 of the list's 37 columns and none of its three names, so the
// statement alone costs about 2.3x it, wherever it runs (docs/desempenho.md); and one
// approval run of 500 instalments against one of 250, the two timed in turns (fumaca.h),
// target at most 2.2x (each instalment costs the same whatever the run's size).
//
// The titles (one instalment each, codes from 780 000 001) are generated again whenever their
// count differs from the size at hand; before every approval run, untimed, they are generated
// at its size (the other size's run left its own count) and set back to pending, and the
// tables it wrote are vacuumed.
//
//   bench_aprovacao_cpag [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once on its smallest size, no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "finance/titles/payables/AprovacaoContasPagar.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ParametrosSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <libpq-fe.h>
#include <map>
#include <stdexcept>

namespace {

constexpr int kEmpresa = 78;
constexpr int kPrimeiroTitulo = 780000000;
void GerarPendentes(int64_t n)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (78, 'EMPRESA BENCH CPAG'), (780001, 'FORNECEDOR BENCH CPAG')"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, empsta) values (78, 'F') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes) values (780, 'BOLETO BENCH CPAG') on conflict do nothing"));
    const int64_t existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from cpr where cprempparcod = :0"), kEmpresa));
    if (existentes == n) return;
    ExecutarComando(QStringLiteral("delete from rateio_conta where rc_cprempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from docs where docsdocempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from cde where cdecprpgcprempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from doc where docempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from cprpg where cprpgcprempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from cpr where cprempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprparcod, cprdevparcod, cprdocnum, cprdocserie, cprdemi,"
                                   " cprdlan, cprvt, cprsta, cpr_notafiscal) select :0, :1 + i, 'CPO', 'MA', 780001, 780001, i, '1', localtimestamp,"
                                   " localtimestamp, 10 + i % 100, 'P', cast(i as varchar) from generate_series(1, cast(:2 as integer)) as s(i)"),
                    {kEmpresa, kPrimeiroTitulo, qlonglong(n)});
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod, cprpgsta,"
                                   " cprpg_d_lanc, cprpgparc) select :0, cprcod, 1, current_date + 30, current_date + 30, cprvt, 780, 'P', cprdlan, '1 / 1'"
                                   " from cpr where cprempparcod = :1"),
                    {kEmpresa, kEmpresa});
    ExecutarComando(QStringLiteral("analyze cpr"));
    ExecutarComando(QStringLiteral("analyze cprpg"));
}

// Every generated instalment back to pending, without its documents.
void RestaurarPendentes()
{
    ExecutarComando(QStringLiteral("delete from docs where docsdocempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from cde where cdecprpgcprempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from doc where docempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("update cprpg set cprpgsta = 'P' where cprpgcprempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("update cpr set cprsta = 'P' where cprempparcod = :0"), kEmpresa);
    // every run starts from the same tables: without it each run's approval and restore (status
    // changes are not HOT: cprpg_aberta reads cprpgsta) left their dead rows to the next, and
    // the last runs (the larger size) paid for all the earlier ones, as autovacuum happened to run
    ExecutarComando(QStringLiteral("vacuum cprpg, cpr, doc, docs, cde, rateio_conta"));
}

TFiltroAprovacaoCPag FiltroBench()
{
    TFiltroAprovacaoCPag f;
    f.empresa = kEmpresa;
    f.qualquerData = true;
    return f;
}

// The list as the window reads it: its rows read, each value as the window reads it.
void ListaAprovacao()
{
    const TFiltroSQL sql = SQLAprovacaoContasPagar(FiltroBench());
    TConsulta q(sql.sql);
    q.definirParametros(sql.valores);
    q.abrir();
    Decimal soma;
    for (q.primeiro(); !q.eof(); q.proximo()) soma += q.decimal(QStringLiteral("cprpgv"));
    if (q.quantidadeLinhas() <= 0) throw std::runtime_error("lista de aprovação vazia");
    benchmark::DoNotOptimize(soma);
}

const QByteArray &EmpresaTexto()
{
    static const QByteArray empresa = QByteArray::number(kEmpresa);
    return empresa;
}

// The first baseline, for information: the bare SELECT of the same pending instalments.
void PendentesSemNomes()
{
    static const QByteArray texto = QByteArrayLiteral(
        "select cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, cprdevparcod, cpr_conta_id from cprpg join cpr"
        " on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod where cprsta = 'P' and cprpgsta = 'P' and cprtipo in ('CPO','CPF')"
        " and cprempparcod = $1 order by cprpgdvenc, cprcod, cprpgcod");
    const char *v[1] = {EmpresaTexto().constData()};
    PQclear(ResultadoNu(PQexecParams(TControleTransacao::ObterDatabase()->pg(), texto.constData(), 1, nullptr, v, nullptr, nullptr, 0), PGRES_TUPLES_OK));
}

// The list's own statement, prepared once by hand (PrepararListas) and executed through libpq,
// each row's value read as the window reads it: what a hand-written client sends for the list
// the user sees.
void MesmaLista()
{
    const char *v[1] = {EmpresaTexto().constData()};
    PGresult *r = ResultadoNu(PQexecPrepared(TControleTransacao::ObterDatabase()->pg(), "bench_mesma_lista", 1, v, nullptr, nullptr, 0), PGRES_TUPLES_OK);
    const int coluna = PQfnumber(r, "cprpgv");
    Decimal soma;
    for (int i = 0; i < PQntuples(r); ++i) {
        Decimal d;
        Decimal::tentarLer(QString::fromLatin1(PQgetvalue(r, i, coluna)), d);
        soma += d;
    }
    benchmark::DoNotOptimize(soma);
    PQclear(r);
}

void PrepararListas(int64_t n)
{
    GerarPendentes(n);
    RestaurarPendentes();
    PGconn *con = TControleTransacao::ObterDatabase()->pg();
    PQclear(PQexec(con, "deallocate all"));
    const QByteArray texto = ConverterParametros(SQLAprovacaoContasPagar(FiltroBench()).sql).sql.toUtf8();
    PQclear(ResultadoNu(PQprepare(con, "bench_mesma_lista", texto.constData(), 1, nullptr), PGRES_COMMAND_OK));
}

std::map<int64_t, QList<TParcelaAprovacao>> g_parcelas;   // size -> the instalments one run approves

void ParcelasAprovar(int64_t n)
{
    QList<TParcelaAprovacao> &parcelas = g_parcelas[n];
    parcelas.clear();
    for (int i = 1; i <= n; ++i) parcelas << TParcelaAprovacao{kEmpresa, kPrimeiroTitulo + i, 1, QDate::currentDate().addDays(30), 0};
}

// the run's titles, at its size, pending again
void PendentesAprovar(int64_t n)
{
    GerarPendentes(n);
    RestaurarPendentes();
}

void Nosso_Aprovar(int64_t n)
{
    const QList<int> docs = TAprovacaoContasPagar().Aprovar(g_parcelas.at(n));
    benchmark::DoNotOptimize(docs.size());
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        UsuarioLogado = QStringLiteral("zorvane");   // the built-in login may approve
        EmpresaAtual = kEmpresa;
        // the list and its two baselines timed in turns (fumaca.h), medians: as cases apart,
        // a minute apart, the ratio to the same list by libpq read 0.60x in one run and 1.64x in
        // the next
        const std::vector<int64_t> listas = zvbench::Tamanhos({100, 1000});
        for (int64_t n : listas)
            zvbench::CasoEmTurnos("Listas", n, PrepararListas,
                                  {{"Nosso_ListaAprovacao", ListaAprovacao}, {"Libpq_PendentesSemNomes", PendentesSemNomes}, {"Libpq_MesmaLista", MesmaLista}})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(zvbench::Fumaca() ? 1 : 200);
        // the approval runs timed in turns (fumaca.h): timed as cases apart, minutes apart, their
        // ratio followed what ran beside each; 25 is the smoke size only. 21 runs a size: each
        // run is some 500 or 1 000 round trips, whose time follows the machine's load, and the
        // median of 5 runs gave 1.79x–2.81x in programs alone on fresh copies, of 21 1.94x–2.20x
        const std::vector<int64_t> aprovar = zvbench::Fumaca() ? zvbench::Tamanhos({25, 250, 500}) : zvbench::Tamanhos({250, 500});
        zvbench::CasoTamanhosEmTurnosRestaurados("Nosso_Aprovar", aprovar, ParcelasAprovar, PendentesAprovar, Nosso_Aprovar)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 21);
        status = zvbench::Executar(argc, argv);
        const std::string maior = "/" + std::to_string(listas.back());
        const double lista = zvbench::Tempo("Nosso_ListaAprovacao" + maior), bare = zvbench::Tempo("Libpq_PendentesSemNomes" + maior),
                     mesma = zvbench::Tempo("Libpq_MesmaLista" + maior);
        // the first baseline, printed for information: the list's own statement costs about 2.3x it
        if (lista > 0 && bare > 0 && !zvbench::Fumaca()) std::printf("  (informação) lista de aprovação / select sem nomes: %.2f\n", lista / bare);
        if (!zvbench::Alvo("lista de aprovação / a mesma lista por libpq", lista > 0 && mesma > 0 ? lista / mesma : -1, 1.5)) status = 1;
        if (!zvbench::AlvoRazao("aprovar 500 / aprovar 250", zvbench::NomeTurnoTamanho("Nosso_Aprovar", 500, 500),
                                zvbench::NomeTurnoTamanho("Nosso_Aprovar", 250, 500), 2.2))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_aprovacao_cpag: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
