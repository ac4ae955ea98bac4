#pragma once
// Generating invoices (nf) and their items (nfi) by the million for a benchmark. The tables'
// row triggers (nf_gemeas, nfi_gemeas: each row's older twin names and the item's header key,
// about 0.3 ms a row through PL/pgSQL and jsonb) would take most of a full run, so the rows
// are written set-based with those triggers off, in one transaction (the triggers are never
// left off: a failure rolls the whole load back), and every column the triggers would fill is
// written by the statements themselves: the twin names, the item's header key, and the twins
// whose other name has a default of 0 (the columns below). The rows come out as the triggers
// would write them; the foreign keys are checked as always and the indexes kept, or built again
// after a load of millions (CarregarComIndicesRefeitos). The same holds for orders (pv).
#include "framework/db/ConsultasSQL.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <exception>
#include <stdexcept>

// The twins of nf's money columns that default to 0, written 0 by the insert.
inline const char *const kNfGemeasZero = "nfvf, nfvp, nfvs, nfvipi, nfvicms, nfvodesc, nfvodesp, nfvisento, nfvoutros, nfvicmssub, nfbcicmssub";
inline const char *const kNfiGemeasZero = "nficre, nfivipi, nfivret, nfi_frete, nfivodesp, nfi_seguro, nfivbcicms, nfivbcicmsret, "
                                           "nfipis, nficofins, nfipis_aliqvalor, nficofins_aliqvalor";

// Values for the columns above (as many zeros).
inline QString ZerosGemeas(const QString &colunas)
{
    return QStringLiteral("0") + QStringLiteral(", 0").repeated(int(colunas.count(u',')));
}
inline QString ZerosGemeas(const char *colunas) { return ZerosGemeas(QString::fromLatin1(colunas)); }

// One of the lists above without the twins a load writes with another value (e.g. "nfvp" when
// it writes nfvlpro: the trigger copies it to nfvp).
inline QString ColunasSem(const char *colunas, const QStringList &escritas)
{
    QStringList l;
    for (const QString &c : QString::fromLatin1(colunas).split(u','))
        if (!escritas.contains(c.trimmed())) l << c.trimmed();
    return l.join(QStringLiteral(", "));
}

// Runs `f` in one transaction: committed when it returns (rolled back instead with `desfazer`:
// a check that writes and looks), rolled back when it throws.
template <class F>
void EmTransacao(F f, bool desfazer = false)
{
    ExecutarComando(QStringLiteral("begin"));
    try {
        f();
        ExecutarComando(desfazer ? QStringLiteral("rollback") : QStringLiteral("commit"));
    } catch (...) {
        try {
            ExecutarComando(QStringLiteral("rollback"));
        } catch (const std::exception &) {
        }
        throw;
    }
}

// Runs `carga` with the objects `catalogo` lists for the table (bound as :0) dropped, and
// creates them again after it: the catalogue query answers, per object, the statement that
// drops it ("apagar") and the one that creates it as it was ("criar"), its names quoted by the
// catalogue itself.
template <class F>
void CarregarSemObjetos(const QString &catalogo, const QString &tabela, F carga)
{
    QStringList apagar, criar;
    for (auto q = AbrirConsulta(catalogo, QVariant(tabela)); !q->eof(); q->proximo()) {
        apagar << q->texto(QStringLiteral("apagar"));
        criar << q->texto(QStringLiteral("criar"));
    }
    for (const QString &sql : apagar) ExecutarComando(sql);
    carga();
    for (const QString &sql : criar) ExecutarComando(sql);
}

// Runs `carga` (inside the load's transaction) with the table's foreign keys dropped, and adds
// them again after it with their own definitions: each row's check of its key is an index probe
// of the other table (40 % of loading a million items), and adding the key back checks every
// row in one join. The load fails, and is rolled back, when a row breaks a key. `carga` only
// inserts: with the keys dropped a delete would not cascade.
template <class F>
void CarregarComChavesRefeitas(const QString &tabela, F carga)
{
    CarregarSemObjetos(QStringLiteral("select format('alter table %s drop constraint %I', conrelid::regclass, conname) as apagar, "
                                      "format('alter table %s add constraint %I %s', conrelid::regclass, conname, pg_get_constraintdef(oid)) as criar "
                                      "from pg_constraint where conrelid = cast(cast(:0 as text) as regclass) and contype = 'f' order by oid"),
                       tabela, carga);
}

// Runs `carga` (the insert ... select statements) with the row triggers of nf and nfi off, and
// the items' key to their invoice checked once after it (CarregarComChavesRefeitas).
template <class F>
void CarregarNotasSemGatilhos(F carga)
{
    EmTransacao([&] {
        ExecutarComando(QStringLiteral("alter table nf disable trigger user"));
        ExecutarComando(QStringLiteral("alter table nfi disable trigger user"));
        CarregarComChavesRefeitas(QStringLiteral("nfi"), carga);
        ExecutarComando(QStringLiteral("alter table nfi enable trigger user"));
        ExecutarComando(QStringLiteral("alter table nf enable trigger user"));
    });
}

// Runs `carga` (inside the load's transaction) with the table's indexes that back no constraint
// dropped, and builds them again after it with their own definitions: a bulk load of millions
// of rows into a table of some thirty indexes spends most of its time keeping them, and one
// sorted build of each costs a fraction of that. The table ends with the same indexes.
template <class F>
void CarregarComIndicesRefeitos(const QString &tabela, F carga)
{
    CarregarSemObjetos(QStringLiteral("select 'drop index ' || cast(i.indexrelid as regclass) as apagar, pg_get_indexdef(i.indexrelid) as criar "
                                      "from pg_index i where i.indrelid = cast(cast(:0 as text) as regclass) "
                                      "and not exists (select 1 from pg_constraint c where c.conindid = i.indexrelid) "
                                      "order by i.indexrelid"),
                       tabela, carga);
}

// Throws when rows written again through the triggers differ from the load's.
inline void ExigirIguais(int linhas, int regravadas, const QString &diferentes)
{
    if (linhas == 0 || linhas != regravadas || !diferentes.isEmpty())
        throw std::runtime_error(QStringLiteral("linhas geradas sem os gatilhos diferem das gravadas com eles (%1 linhas, %2 regravadas; colunas: %3)")
                                     .arg(linhas)
                                     .arg(regravadas)
                                     .arg(diferentes)
                                     .toStdString());
}

// Checks that rows of `tabela` loaded with its triggers off are those the triggers write: in a
// transaction rolled back, the rows `onde` selects (a few, with `valores` bound) are set aside,
// deleted, written again by `regravar` with the triggers on and compared column by column,
// matched by their key column `chave`. Throws when a column differs.
template <class F>
void ConferirLinhasSemGatilhos(const QString &tabela, const QString &chave, const QString &onde, const QVariantList &valores, F regravar)
{
    // the table, key and condition are the benchmark's own texts
    EmTransacao([&] {
        ExecutarComando(QStringLiteral("create temp table zv_conf_linhas on commit drop as select * from %1 where %2").arg(tabela, onde),
                        QVariant(valores));
        ExecutarComando(QStringLiteral("delete from %1 where %2 in (select %2 from zv_conf_linhas)").arg(tabela, chave));
        regravar();
        const auto r = AbrirConsulta(QStringLiteral(
            "select (select count(*) from zv_conf_linhas) as linhas, "
            "       (select count(*) from %1 where %2 in (select %2 from zv_conf_linhas)) as regravadas, "
            "       coalesce((select string_agg(distinct e.key, ', ') from zv_conf_linhas b join %1 a using (%2) "
            "                 join jsonb_each(to_jsonb(b)) e on to_jsonb(a) -> e.key is distinct from e.value), '') as diferentes")
                                         .arg(tabela, chave));
        ExigirIguais(r->inteiro(QStringLiteral("linhas")), r->inteiro(QStringLiteral("regravadas")), r->texto(QStringLiteral("diferentes")));
    }, true);
}

// Checks that a load written with the triggers off holds the rows the triggers write: in a
// transaction rolled back, the invoices `ondeNf` selects (a few, with `valores` bound) are set
// aside with their items, deleted, written again by `regravar` with the triggers on, and every
// column of the headers and of the items compared (the items matched in their order within the
// invoice; their own code nficod, a sequence's, aside). Throws when a column differs.
template <class F>
void ConferirNotasSemGatilhos(const QString &ondeNf, const QVariantList &valores, F regravar)
{
    EmTransacao([&] {
        ExecutarComando(QStringLiteral("create temp table zv_conf_nf on commit drop as select * from nf where ") + ondeNf, QVariant(valores));
        ExecutarComando(QStringLiteral("create temp table zv_conf_nfi on commit drop as "
                                       "select i.* from nfi i join zv_conf_nf n on n.nfcod = i.nfinfcod"));
        ExecutarComando(QStringLiteral("delete from nf where nfcod in (select nfcod from zv_conf_nf)"));   // the items by cascade
        regravar();
        const auto r = AbrirConsulta(QStringLiteral(
            "with a as (select nfcod as chave, 0 as ordem, to_jsonb(n) as linha from nf n where nfcod in (select nfcod from zv_conf_nf) "
            "           union all select nfinfcod, row_number() over (partition by nfinfcod order by nficod), to_jsonb(i) - 'nficod' "
            "           from nfi i where nfinfcod in (select nfcod from zv_conf_nf)), "
            "     b as (select nfcod as chave, 0 as ordem, to_jsonb(n) as linha from zv_conf_nf n "
            "           union all select nfinfcod, row_number() over (partition by nfinfcod order by nficod), to_jsonb(i) - 'nficod' "
            "           from zv_conf_nfi i) "
            "select (select count(*) from b) as linhas, (select count(*) from a) as regravadas, "
            "       coalesce((select string_agg(distinct e.key, ', ') from b join a using (chave, ordem) "
            "                 join jsonb_each(b.linha) e on a.linha -> e.key is distinct from e.value), '') as diferentes"));
        ExigirIguais(r->inteiro(QStringLiteral("linhas")), r->inteiro(QStringLiteral("regravadas")), r->texto(QStringLiteral("diferentes")));
    }, true);
}
