/*
 * Writes a daily stock snapshot of the current company, a header in estfech and one estfechi row
 * per product in est, and fills in the days missed since the last one. Today is copied from the
 * current stock; an earlier day is worked out backwards from it, with the movements and entry
 * costs that PrepararDiasPerdidos gathers first in temporary tables. It all happens in one
 * transaction, which those tables need. SqlEstoqueCalculadoDia offers the same backward
 * calculation as a single query, built from the same SQL fragments so that both count the same
 * movements and invoices.
 */
#include "books/FechamentoEstoqueDiario.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

namespace {

// The signed quantity of a movement in the product's base unit; the pending and
// reprocessing stocks are not the stock the snapshot copies.
const char *const kMovimentoAssinado =
    "case when m.estmvnatcod = 'E' then 1 else -1 end * m.estmvqtde * coalesce(nullif(m.estmvuvemult, 0), 1)";
// The coalesce keeps movements with a null species: a bare "not in" would give null for them and
// drop them from the sum.
const char *const kMovimentoConta = "coalesce(m.estmvesp, '') not in ('PEND', 'REPR')";

// Entries: items of the company's incoming invoices that were not cancelled.
const char *const kEntradas =
    "from nfi i join nf n on n.nfcod = i.nfinfcod join opnf o on o.opnfcod = n.nfopnfcod "
    "where o.opnfnat = 'E' and n.nfempparcod = %1 and n.nfsta not in ('EX', 'XX') ";

// The company is an SQL expression, either a placeholder (":0") or a column ("prm.emp"). The text
// ends inside its where clause, so callers continue with "and".
QString Entradas(const char *empresa) { return QString::fromLatin1(kEntradas).arg(QLatin1String(empresa)); }

// The action text and the date written here are what GerarFechamentoEstoqueDiario searches for to
// know which days are done; changing either on one side only would make it repeat or miss days.
// The time stored is midnight of the snapshot's day, not the moment of writing.
void InserirCabecalho(int codigo, const QDate &dia)
{
    ExecutarComando(QStringLiteral("INSERT INTO public.estfech (estfechcadusuparcod, estfechcadhorario, estfechacao, estfechempparcod, "
                                   "estfechdt, estfechsta, estfechcod) VALUES(:0, :1, :2, :3, :4, :5, :6)"),
                    {ParceiroUsuarioLogado, QDateTime(dia, QTime(0, 0)), QStringLiteral("INSERT DIARIO"), EmpresaAtual, dia,
                     QStringLiteral("AA"), codigo});
}

// The movements and entries from the first missed day on, gathered once for every missed day.
void PrepararDiasPerdidos(const QDate &primeiro)
{
    // "On commit drop" ties the table to the caller's transaction; outside one it would vanish as
    // soon as it was created. An entry of 10 with multiplier 12 and an exit of 30 with multiplier
    // 1 on the same day give q = 120 - 30 = 90; a null or zero multiplier counts as 1.
    ExecutarComando(QStringLiteral("create temporary table zv_fech_mv on commit drop as "
                                   "select m.estmvprocod as p, m.estmvcadhorario::date as d, sum(%1) as q from estmv m "
                                   "where m.estmvempparcod = :0 and m.estmvcadhorario >= :1 and %2 group by 1, 2")
                        .arg(QLatin1String(kMovimentoAssinado), QLatin1String(kMovimentoConta)),
                    {EmpresaAtual, QDateTime(primeiro, QTime(0, 0))});
    // per product entered since the first missed day: its latest entry of each day, and its
    // latest entry before that day
    ExecutarComando(QStringLiteral("create temporary table zv_fech_ent on commit drop as "
                                   "select distinct on (i.nfiprocod, n.nfcadhorario::date) i.nfiprocod as p, n.nfcadhorario::date as d, "
                                   "i.nficustocompra as cc, i.nficustoreal as cr ") +
                        Entradas(":0") +
                        QStringLiteral("and n.nfcadhorario >= :1 order by i.nfiprocod, n.nfcadhorario::date, n.nfcadhorario desc, i.nficod desc"),
                    {EmpresaAtual, QDateTime(primeiro, QTime(0, 0))});
    // Adds the starting cost for the days before a product's first new entry. With day 3 as the
    // first missed day and entries on days 1 and 4, the table holds both, and day 3 takes the cost
    // of day 1. Products without a new entry are left out, since their current cost still holds.
    ExecutarComando(QStringLiteral("insert into zv_fech_ent select distinct on (i.nfiprocod) i.nfiprocod, n.nfcadhorario::date, "
                                   "i.nficustocompra, i.nficustoreal ") +
                        Entradas(":0") +
                        QStringLiteral("and n.nfcadhorario < :1 and i.nfiprocod in (select p from zv_fech_ent) "
                                       "order by i.nfiprocod, n.nfcadhorario desc, i.nficod desc"),
                    {EmpresaAtual, QDateTime(primeiro, QTime(0, 0))});
    // PostgreSQL's autovacuum doesn't analyze temporary tables, so without this the planner would
    // have only default guesses for the query repeated for each missed day.
    ExecutarComando(QStringLiteral("analyze zv_fech_mv"));
    ExecutarComando(QStringLiteral("analyze zv_fech_ent"));
}

} // namespace

// Takes the company as :0 and the day as :1. The limit is midnight of the next day, exclusive: a
// movement at 23:59 of the day stays in the stock, one at 00:00 after it is taken back. With 100
// in stock now, 30 entered and 10 taken out since, the result is 100 - 20 = 80. The estqtdecont
// column is returned as it is today.
QString SqlEstoqueCalculadoDia()
{
    // the movements after the end of the day taken back from the current quantity; the costs of
    // the latest entry on or before the day for a product entered after it
    return QStringLiteral("with prm as (select cast(:0 as integer) as emp, cast(:1 as date) + 1 as fim) "
                          "select e.estprocod, e.estqtde - coalesce(mv.q, 0) as estqtde, e.estqtdecont, "
                          "coalesce(c.cc, e.estcustocompra) as estcustocompra, coalesce(c.cr, e.estcustoreal) as estcustoreal "
                          "from prm join est e on e.estempparcod = prm.emp "
                          "left join (select m.estmvprocod as p, sum(%1) as q from estmv m, prm where m.estmvempparcod = prm.emp "
                          "and m.estmvcadhorario >= prm.fim and %2 group by 1) mv on mv.p = e.estprocod "
                          "left join lateral (select i.nficustocompra as cc, i.nficustoreal as cr %3"
                          "and i.nfiprocod = e.estprocod and n.nfcadhorario < prm.fim "
                          "and exists (select 1 from nfi i2 join nf n2 on n2.nfcod = i2.nfinfcod join opnf o2 on o2.opnfcod = n2.nfopnfcod "
                          "where o2.opnfnat = 'E' and n2.nfempparcod = prm.emp and n2.nfsta not in ('EX', 'XX') and i2.nfiprocod = e.estprocod "
                          "and n2.nfcadhorario >= prm.fim) "
                          "order by n.nfcadhorario desc, i.nficod desc limit 1) c on true")
        .arg(QLatin1String(kMovimentoAssinado), QLatin1String(kMovimentoConta), Entradas("prm.emp"));
}

// Returns true only when snapshots were written; the early returns inside the lambda leave gerou
// false.
bool GerarFechamentoEstoqueDiario()
{
    bool gerou = false;
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // serialises the workstations of one company; released with the transaction
        ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(746002, :0)"), EmpresaAtual);
        // The database's date, so workstations with different clocks agree on the day.
        const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
        // Has to follow the lock: checked earlier, two stations could both find no snapshot for
        // today and both write one.
        if (ExisteRegistro(QStringLiteral("select estfechcod from estfech where estfechdt = :0 and estfechempparcod = :1 "
                                          "and estfechacao = 'INSERT DIARIO'"),
                           {hoje, EmpresaAtual}))
            return;
        // the day after the last snapshot; today when the company never had one
        const QDate primeiro = SelecionarValor(QStringLiteral("select coalesce(max(estfechdt) + 1, current_date) from estfech "
                                                              "where estfechempparcod = :0 and estfechacao = 'INSERT DIARIO'"),
                                               EmpresaAtual)
                                   .toDate();
        if (primeiro > hoje) return;   // the clock is behind the last snapshot
        // On a normal day primeiro equals hoje and no temporary table is needed. After a last
        // snapshot on the 7th, a run on the 10th rebuilds the 8th and 9th and copies the 10th
        // directly.
        if (primeiro < hoje) PrepararDiasPerdidos(primeiro);
        for (QDate dia = primeiro; dia <= hoje; dia = dia.addDays(1)) {
            const int codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('estfech_estfechcod_seq')")));
            InserirCabecalho(codigo, dia);
            if (dia == hoje) {
                // No later movement has to be taken back for today, so the rows of est are copied
                // as they stand at this moment.
                ExecutarComando(QStringLiteral("INSERT INTO estfechi (estfechiestfechcod, estfechiprocod, estfechiqtde, estfechiqtdecont, "
                                               "estfechicustocompra, estfechicustoreal) "
                                               "(select :0, estprocod, estqtde, estqtdecont, estcustocompra, estcustoreal from est where estempparcod = :1)"),
                                {codigo, EmpresaAtual});
            } else {
                // Takes back what moved after the day. With 50 in stock now, +20 on the 9th and -5
                // on the 10th, the 8th gets 50 - 15 = 35 and the 9th gets 50 + 5 = 55. An older
                // cost is used only if the product was entered again after the day; otherwise, or
                // when no earlier entry exists, the current cost of est stands.
                ExecutarComando(QStringLiteral("INSERT INTO estfechi (estfechiestfechcod, estfechiprocod, estfechiqtde, estfechiqtdecont, "
                                               "estfechicustocompra, estfechicustoreal) "
                                               "with prm as (select cast(:0 as integer) as cod, cast(:1 as date) as dia, cast(:2 as integer) as emp) "
                                               "select prm.cod, e.estprocod, e.estqtde - coalesce(mv.q, 0), e.estqtdecont, "
                                               "coalesce(c.cc, e.estcustocompra), coalesce(c.cr, e.estcustoreal) from prm join est e on e.estempparcod = prm.emp "
                                               "left join (select p, sum(q) as q from zv_fech_mv, prm where d > prm.dia group by p) mv on mv.p = e.estprocod "
                                               "left join (select distinct on (p) p, cc, cr from zv_fech_ent z, prm where z.d <= prm.dia "
                                               "and exists (select 1 from zv_fech_ent y where y.p = z.p and y.d > prm.dia) "
                                               "order by p, d desc) c on c.p = e.estprocod"),
                                {codigo, dia, EmpresaAtual});
            }
        }
        gerou = true;
    });
    return gerou;
}
