/*
 * Runs the recalculation on the server through one select with bound values and returns its two
 * columns; value() on the list keeps a short answer from reading out of range.
 */
#include "commercial/commissions/RecalculoComissao.h"

#include "framework/db/ConsultasSQL.h"

RetornoRecalculoComissao RecalcularComissao(int empresa, const QDate &inicio, const QDate &fim)
{
    const QVariantList r = SelecionarValor(QStringLiteral("select codigo, mens from f_recalcular_comissao(cast(:0 as integer), cast(:1 as date), "
                                                          "cast(:2 as date))"),
                                           {empresa, inicio, fim})
                               .toList();
    return {ValorInteiro(r.value(0)), ValorTexto(r.value(1))};
}
