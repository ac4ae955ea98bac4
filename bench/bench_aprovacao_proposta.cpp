// Bulk approval of basket proposals (AprovarLote): every proposal of 40 items approved in its
// own transaction, half registering a new basket product, half rewriting a reference basket,
// each opening a basket order of 5 that reserves its components; against the bare statements
// the approval writes, sent through libpq in one transaction per proposal. Sizes: 10 and 50
// proposals. Targets: at most 2x the bare statements at 50 proposals, and linear in proposals
// (time per proposal at 50 against 10 at most 1.5).
//
//   bench_aprovacao_proposta [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
// Its cases last seconds and its targets compare cases measured apart: beside other programs
// the figure measured what they did. scripts/bench.sh runs it after them, with nothing beside it:
// bench.sh: sozinho
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"
#include "production/baskets/AprovacaoProposta.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// Times two ways of approving the same generated proposals, the service's batch call and a
// hand-written run of SQL statements, and fails the program when their ratio or the growth per
// proposal passes its limit. Both cases first ensure the shared products, stock and price exist,
// then have fresh proposals inserted with the clock paused, so just the approvals are timed. The
// two sides stay comparable as long as the rows the generator writes and the values repeated in
// the bare statements agree. Both sides commit, so their rows stay in the database.
constexpr int kItens = 40;
constexpr int kPrimeiroItem = 98970001;
// Kept outside the item range, which ends at 98970040, so the basket is never one of its own
// components.
constexpr int kCestaReferencia = 98970100;

// Both cases call this, and the static flag lets the rows be written once per process. The inserts
// skip rows that already exist, so a database used by an earlier run is accepted as it stands,
// including whatever stock quantity is left there.
void Preparar()
{
    static bool pronto = false;
    if (pronto) return;
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proembmaster) select g, 'ITEM BENCH APROVACAO ' || g, 1 "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    {kPrimeiroItem, kPrimeiroItem + kItens - 1});
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proembmaster) values (:0, 'CESTA BENCH APROVACAO REFERENCIA', 1) "
                                   "on conflict do nothing"),
                    kCestaReferencia);
    // Raises the sequence to the highest code in use, so codes drawn later do not collide with
    // existing rows. greatest() ignores nulls, so an empty table keeps the sequence's own last
    // value.
    ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), (select last_value from uve_uvecod_seq)))"));
    // Two ranges go through one statement: the 40 items, and the reference basket as a range of
    // one.
    for (const auto &[primeiro, ultimo] : {std::pair{kPrimeiroItem, kPrimeiroItem + kItens - 1}, std::pair{kCestaReferencia, kCestaReferencia}})
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvetipo, uvedispven, uvepesoliq, uvepesobruto) "
                                       "select g, 'UNIDADE', 'UN', 1, 'P', 'S', 1, 1 from generate_series(cast(:0 as integer), cast(:1 as integer)) g "
                                       "where not exists (select 1 from uve where uveprocod = g)"),
                        {primeiro, ultimo});
    // An order of 5 baskets takes at most 5 x 3 = 15 of an item, so this quantity lasts for many
    // runs.
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select 1, g, 1000000 from generate_series(cast(:0 as integer), cast(:1 as integer)) g "
                                   "on conflict do nothing"),
                    {kPrimeiroItem, kPrimeiroItem + kItens - 1});
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) values (1, :0, 0) on conflict do nothing"), kCestaReferencia);
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precovlvendafuturo) values (1, :0, 1, 1) "
                                   "on conflict do nothing"),
                    kCestaReferencia);
    // Set last, so a preparation that threw halfway is tried again by the next call.
    pronto = true;
}

// n pending proposals of 40 items, alternately registering ("C") and rewriting ("A"); their codes.
std::vector<int> CriarPropostas(int n)
{
    auto q = AbrirConsulta(QStringLiteral("select nextval('cbprop_cbpropcod_seq') as c from generate_series(1, cast(:0 as integer))"), n);
    std::vector<int> codigos;
    for (; !q->eof(); q->proximo()) codigos.push_back(q->inteiro(QStringLiteral("c")));
    // The ordinality o starts at 1 while the returned vector starts at 0: index 0 has o = 1 and
    // gets 'A', index 1 has o = 2 and gets 'C'. The bare case relies on this when it treats odd
    // indexes as new baskets. Both kinds are written with the reference basket's code.
    ExecutarComando(QStringLiteral(
        "insert into cbprop (cbpropcod, cbpropdes, cbpropcadhorario, cbpropsta, cbproplpcod, cbpropcadcli, cbpropplpgcod, cbproptccod, "
        "cbpropcadpro, cbpropcbprocod, cbproppercdesc, cbpropvl, cbpropvlven) "
        "select c, 'CESTA BENCH APROVACAO ' || c, now(), 'P', 1, 'S', (select min(plpgcod) from plpg), (select min(tccod) from tc), "
        "case when o % 2 = 0 then 'C' else 'A' end, cast(:0 as integer), 0, 100, 100 from unnest(cast(:1 as integer[])) with ordinality u(c, o)"),
        {kCestaReferencia, ArrayInteirosSQL(QList<int>(codigos.begin(), codigos.end()))});
    // The cross join writes 40 rows per proposal, 2000 for 50 proposals. The quantity cycles with
    // the item code: 98970001 gives 2, 98970002 gives 3, 98970003 gives 1. AprovarNu repeats this
    // formula, so a change here must be made there too.
    ExecutarComando(QStringLiteral("insert into cbpropi (cbpropicbpropcod, cbpropiprocod, cbpropivl, cbpropiqtde, cbpropipercdesc, cbpropivlven) "
                                   "select p, i, 2.50, 1 + i % 3, 0, 2.50 from unnest(cast(:0 as integer[])) p "
                                   "cross join generate_series(cast(:1 as integer), cast(:2 as integer)) i"),
                    {ArrayInteirosSQL(QList<int>(codigos.begin(), codigos.end())),
                     kPrimeiroItem, kPrimeiroItem + kItens - 1});
    return codigos;
}

void Nosso_AprovarLote(benchmark::State &s)
{
    Preparar();
    const int n = int(s.range(0));
    for (auto _ : s) {
        // Every iteration needs new proposals in status 'P', since the previous one has approved
        // its own; creating them is left out of the time.
        s.PauseTiming();
        const std::vector<int> codigos = CriarPropostas(n);
        QList<PropostaMarcada> marcadas;
        for (int c : codigos) marcadas << PropostaMarcada{c, 5};
        s.ResumeTiming();
        const ResultadoLote r = AprovacaoProposta::AprovarLote(marcadas);
        // A partial batch would look faster than it is, so anything short of n approvals voids the
        // case. The temporary string behind c_str() lives until the end of the full expression,
        // which covers the call.
        if (r.aprovadas != n) {
            s.SkipWithError(r.falhas.isEmpty() ? "aprovacoes faltando" : r.falhas.first().toStdString().c_str());
            break;
        }
    }
    s.SetItemsProcessed(s.iterations() * n);
}

// The pointers borrow from valores, which outlives this blocking call. No parameter types are
// sent, so the server infers them from each statement. The caller owns the result and hands it to
// Ok or Valor, which clear it.
PGresult *Exec(PGconn *c, const char *sql, const std::vector<std::string> &valores = {})
{
    std::vector<const char *> p;
    for (const std::string &v : valores) p.push_back(v.c_str());
    return PQexecParams(c, sql, int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
}

// Takes ownership of the result and clears it on both paths. The error message belongs to the
// result, so it is passed on before PQclear.
bool Ok(benchmark::State &s, PGresult *r)
{
    const ExecStatusType st = PQresultStatus(r);
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) {
        PQclear(r);
        return true;
    }
    s.SkipWithError(PQresultErrorMessage(r));
    PQclear(r);
    return false;
}

// Returns the first column of the first row and clears the result. An empty string is the failure
// signal the callers test for, and the case is already marked as failed by then.
std::string Valor(benchmark::State &s, PGresult *r)
{
    std::string v;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) v = PQgetvalue(r, 0, 0);
    else s.SkipWithError(PQresultErrorMessage(r));
    PQclear(r);
    return v;
}

// The statements one approval writes, bare: the lock and status, the basket (new or
// rewritten), its composition and price, the order of 5 and its reservation.
bool AprovarNu(benchmark::State &s, PGconn *c, int cod, bool nova)
{
    const std::string p = std::to_string(cod);
    // Any early return below leaves this transaction open; Libpq_AprovacaoNua rolls it back.
    if (!Ok(s, Exec(c, "begin"))) return false;
    if (!Ok(s, Exec(c, "select cbpropsta, cbpropcadpro, cbpropcbprocod, cbproplpcod, cbpropdes from cbprop where cbpropcod = $1 for update", {p})))
        return false;
    if (!Ok(s, Exec(c, "select cbpropiprocod, cbpropiqtde, cbpropivl, cbpropipercdesc, cbpropivlven from cbpropi where cbpropicbpropcod = $1", {p})))
        return false;
    if (!Ok(s, Exec(c, "update cbprop set cbpropsta = 'A', cbpropalthorario = now(), cbpropacao = 'UPDATE-APROVACAO PROPOSTA' where cbpropcod = $1", {p})))
        return false;
    // The later statements all use this variable, so the rewriting path keeps the reference code
    // and the registering path replaces it with a new one.
    std::string cesta = std::to_string(kCestaReferencia);
    if (nova) {
        cesta = Valor(s, Exec(c, "select nextval('seq_pro')"));
        if (cesta.empty()) return false;
        const std::string uve = Valor(s, Exec(c, "select nextval('uve_uvecod_seq')"));
        if (uve.empty()) return false;
        // The casts settle the type of $1, which serves both as a number and as part of a text.
        if (!Ok(s, Exec(c, "insert into pro (procod, prodes, proemb, proun, proembmaster, propesoliq, propesobruto) "
                           "values ($1::integer, 'CESTA BENCH NUA ' || $1::text, 'CESTA', 'UN', 1, 0, 0)", {cesta})) ||
            !Ok(s, Exec(c, "insert into est (estempparcod, estprocod, estdispven, estdispfv) values (1, $1, 'S', 'S')", {cesta})) ||
            !Ok(s, Exec(c, "insert into uve (uvecod, uvetipo, uveprocod, uvedes, uveun, uvemult, uvedivunit, uvepesoliq, uvepesobruto, uvevolume, "
                           "uvepercdifpreco, uvedispven, uvedispfv, uvedispentr) values ($1, 'P', $2, 'CESTA', 'UN', 1, 1, 0, 0, 0, 0, 'S', 'S', 'N')",
                        {uve, cesta})) ||
            !Ok(s, Exec(c, "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpecodproforn) values (1, $1::integer, 1, 'P', 1, $1::text)",
                        {cesta})))
            return false;
    }
    // Clears the old composition of a rewritten basket, which would otherwise gain 40 rows per
    // approval. For a new basket it finds nothing.
    if (!Ok(s, Exec(c, "delete from cbi where cbicbprocod = $1", {cesta}))) return false;
    for (int i = 0; i < kItens; ++i)
        if (!Ok(s, Exec(c, "insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values ($1, $2, $3)",
                        {cesta, std::to_string(kPrimeiroItem + i), std::to_string(1 + (kPrimeiroItem + i) % 3)})))
            return false;
    // The price equals the composition's total: 14 items of 2, 13 of 3 and 13 of 1 make 80 units,
    // at 2.50 each 200. A new basket needs a price row and its code written back to the proposal;
    // the reference one already has both.
    if (nova) {
        if (!Ok(s, Exec(c, "insert into preco (precolpcod, precoprocod, precodisp, precovlvendafuturo, precovlvendaatual) values (1, $1, 'S', 200, 200)",
                        {cesta})) ||
            !Ok(s, Exec(c, "update cbprop set cbpropcbprocod = $1 where cbpropcod = $2", {cesta, p})) ||
            !Ok(s, Exec(c, "update uve set uvepesoliq = 0, uvepesobruto = 0 where uveprocod = $1", {cesta})))
            return false;
    } else if (!Ok(s, Exec(c, "update preco set precovlvendafuturo = 200, precovlvendaatual = 200 where precolpcod = 1 and precoprocod = $1", {cesta}))) {
        return false;
    }
    const std::string ordem = Valor(s, Exec(c, "select nextval('op_opcod_seq')"));
    if (ordem.empty()) return false;
    if (!Ok(s, Exec(c, "insert into op (opcod, opempparcod, opcadhorario, opacao, opsta, opobs, opcbpropcod) "
                       "values ($1, 1, localtimestamp(0), 'INSERT - AUTOMATICO POR APROVACAO DA PROPOSTA', 'AA', 'LANCADO AUTOMATICAMENTE', $2)",
                    {ordem, p})) ||
        !Ok(s, Exec(c, "insert into opi (opiopcod, opiprocod, opiqtde) values ($1, $2, 5)", {ordem, cesta})))
        return false;
    // The quantity is per basket, not multiplied by the 5 ordered, which stand in the opi row.
    for (int i = 0; i < kItens; ++i)
        if (!Ok(s, Exec(c, "insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimppercdesc, opimpvlven) "
                           "values ($1, $2, $3, $4, 2.50, 0, 2.50)",
                        {ordem, cesta, std::to_string(kPrimeiroItem + i), std::to_string(1 + (kPrimeiroItem + i) % 3)})))
            return false;
    // Runs after the order, its basket and its components are written, as it is given just the
    // order's code to work from.
    if (!Ok(s, Exec(c, "select f_tratar_reserva(1, null, $1)", {ordem}))) return false;
    // PostgreSQL answers the commit of a failed transaction with a rollback and no error, so the
    // check after each earlier statement is what detects a failure.
    return Ok(s, Exec(c, "commit"));
}

void Libpq_AprovacaoNua(benchmark::State &s)
{
    Preparar();
    const int n = int(s.range(0));
    // The same connection the database layer uses, so both sides share one server session.
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    bool falhou = false;
    for (auto _ : s) {
        s.PauseTiming();
        const std::vector<int> codigos = CriarPropostas(n);
        s.ResumeTiming();
        // Odd indexes register a new basket, matching the 'C' rows of CriarPropostas. The first
        // failure stops the loop.
        for (size_t k = 0; k < codigos.size() && !falhou; ++k) falhou = !AprovarNu(s, c, codigos[k], k % 2 == 1);
        if (falhou) {
            // Ends the transaction a failed approval left open, so the shared connection is usable
            // by the next case.
            PQclear(PQexec(c, "rollback"));
            break;
        }
    }
    s.SetItemsProcessed(s.iterations() * n);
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
        UsuarioLogado = QStringLiteral("zorvane");
        ParceiroUsuarioLogado = ValorInteiro(SelecionarValor(QStringLiteral("select usufunparcod from usu where usulogin = 'zorvane'")));
        // Iterations are fixed at 3 because each one leaves rows behind: a case of 50 approves 150
        // proposals.
        for (int64_t n : zvbench::Tamanhos({10, 50})) {
            zvbench::Caso("Nosso_AprovarLote", Nosso_AprovarLote)->Arg(n)->Iterations(3)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Libpq_AprovacaoNua", Libpq_AprovacaoNua)->Arg(n)->Iterations(3)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        // Both targets are evaluated even when the first is missed, and either one turns the
        // status to 1.
        if (!zvbench::AlvoRazao("AprovarLote / instruções nuas (50 propostas x 40 itens)", "Nosso_AprovarLote/50",
                                "Libpq_AprovacaoNua/50", 2.0))
            status = 1;
        // As an example, if 10 proposals take 100 ms, or 10 ms each, 50 may take up to 750 ms, or
        // 15 ms each.
        if (!zvbench::AlvoLinear("AprovarLote: custo por proposta 50 / 10", "Nosso_AprovarLote/10", 10,
                                 "Nosso_AprovarLote/50", 50, 1.5))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_aprovacao_proposta: %s\n", e.what());
        status = 1;
    }
    // Reached after an exception as well, with the database object already destroyed at the end of
    // the try block.
    return zvbench::Concluir(status);
}
