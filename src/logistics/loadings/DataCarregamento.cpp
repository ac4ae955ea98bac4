/*
 * Asks f_car_data for a loading's date, either at once with bound values or as text for a larger
 * SELECT.
 */
#include "logistics/loadings/DataCarregamento.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

QDateTime DataCarregamento(int carcod, int empresa)
{
    return SelecionarValor(QStringLiteral("select f_car_data(:0, :1)"), {carcod, empresa}).toDateTime();
}

QString ExpressaoDataCarregamento(const QString &colunaCodigo, const QString &colunaEmpresa)
{
    // Column names enter the SQL as text and can't be bound, so both are checked first.
    ExigirColunaFiltro(colunaCodigo);
    ExigirColunaFiltro(colunaEmpresa);
    return QStringLiteral("f_car_data(%1, %2)").arg(colunaCodigo, colunaEmpresa);
}
