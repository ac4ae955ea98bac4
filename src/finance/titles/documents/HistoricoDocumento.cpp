/*
 * Builds the SELECTs that rebuild a document's history from the status rows in docs, together with
 * value lists in matching order. Documents are related through cde: all those linked to one of the
 * same titles belong together, and an exact timestamp identifies a step. SQLAntes and SQLDepois
 * share one frame and differ in the status sub-select and filters, so each text must be run with
 * its own parameter function.
 */
#include "finance/titles/documents/HistoricoDocumento.h"

namespace historico_documento {

namespace {

// status: the sub-select on docs h (":0" the step); then ":1" document, ":2" company, ":3" the step.
QString SQLDocumentosEtapa(const QString &status, const QString &condicaoEtapa, bool somenteComStatus)
{
    // The lateral join turns the step into a column, docsd, which the status sub-select can
    // compare with and the outer query can return. The exists clause keeps documents with a
    // history row at exactly that moment.
    return QStringLiteral("select * from ("
                          " select doccod, parcod, pardes, tccod, tcdes, docdvenc, docv, docsdi.docsd, (") +
           status +
           QStringLiteral(") as status"
                          "   from doc"
                          "   join par on parcod = docdevparcod"
                          "   left join tc on tccod = doctccod"
                          "   join lateral (select :0::timestamp as docsd) as docsdi on true"
                          "  where doccod in (select cdedoccod from cde where cdecprpgcprcod in (select cdecprpgcprcod from cde where cdedoccod = :1))"
                          "    and docempparcod = :2"
                          "    and exists (select 1 from docs i where i.docsdoccod = doccod and i.docsdocempparcod = docempparcod and i.docsd = :3") +
           condicaoEtapa + QStringLiteral(")) as x") +
           (somenteComStatus ? QStringLiteral(" where (status <> '' or not (status is null))") : QString()) +
           QStringLiteral(" order by docsd, doccod");
}

} // namespace

QString SQLNotas()
{
    return QStringLiteral("select distinct cdecprpgcprcod, cprdocnum, cprdocserie, cprdevparcod, pardes"
                          "  from cde"
                          "  join cprpg on cprpgcprempparcod = cdecprpgcprempparcod and cprpgcprcod = cdecprpgcprcod and cprpgcod = cdecprpgcod"
                          "  join cpr on cprempparcod = cprpgcprempparcod and cprcod = cprpgcprcod"
                          "  left join par on parcod = cprdevparcod"
                          " where cdedoccod = :0 and cdecprpgcprempparcod = :1"
                          " order by cdecprpgcprcod");
}

QString SQLEtapas()
{
    return QStringLiteral("select distinct docsd, docsfunparcod as docfunparcod, pardes"
                          "  from cde"
                          "  join doc on doccod = cdedoccod"
                          "  join docs on docsdoccod = doccod and docsdocempparcod = docempparcod"
                          "  left join par on parcod = docsfunparcod"
                          " where cdecprpgcprcod = :0 and docempparcod = :1"
                          " order by docsd");
}

QString SQLContagemEtapa()
{
    // Distinct, because a document linked to several instalments, or with two history rows at the
    // step, would otherwise count more than once.
    return QStringLiteral("select count(distinct doccod) from cde"
                          "  join doc on doccod = cdedoccod"
                          "  join docs on docsdoccod = doccod and docsdocempparcod = docempparcod"
                          " where cdecprpgcprcod in (select cdecprpgcprcod from cde where cdedoccod = :0)"
                          "   and docempparcod = :1 and docsd = :2");
}

QVariantList ParametrosContagem(int documento, int empresa, const QDateTime &etapa) { return {documento, empresa, etapa}; }

QString SQLAntes(bool varios)
{
    // The strict comparison takes the last status before the step. A document created at the step
    // has none, gets null and is dropped by the status filter.
    return SQLDocumentosEtapa(QStringLiteral("select h.docsdocsta from docs h where h.docsdoccod = doc.doccod and h.docsdocempparcod = doc.docempparcod"
                                             " and docsdi.docsd > h.docsd order by h.docsd desc limit 1"),
                              varios ? QStringLiteral(" and i.docsdocsta = 'RN'") : QString(), true);
}

QString SQLDepois(bool varios)
{
    // A document born settled has "LA" and "BA" at the same moment; sorting "LA" last makes "BA"
    // the status shown.
    return SQLDocumentosEtapa(QStringLiteral("select h.docsdocsta from docs h where h.docsdoccod = doc.doccod and h.docsdocempparcod = doc.docempparcod"
                                             " and docsdi.docsd = h.docsd order by h.docsd desc, case when h.docsdocsta = 'LA' then 1 else 0 end limit 1"),
                              varios ? QStringLiteral(" and i.docsdocsta <> 'RN'") : QString(), false);
}

// The step goes in twice, for :0 and :3.
QVariantList ParametrosEtapa(int documento, int empresa, const QDateTime &etapa) { return {etapa, documento, empresa, etapa}; }

} // namespace historico_documento
