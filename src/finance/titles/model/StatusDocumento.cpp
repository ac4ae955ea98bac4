/*
 * Tests document statuses after trimming, so a padded "BA " still counts; the SQL list must name
 * the same codes as StatusDocBaixado.
 */
#include "finance/titles/model/StatusDocumento.h"

bool StatusDocAntecipadoOuCustodia(const QString &status)
{
    const QString s = status.trimmed();
    return s == QLatin1String("AN") || s == QLatin1String("CS");
}

bool StatusDocBaixado(const QString &status)
{
    return status.trimmed() == QLatin1String("BA") || StatusDocAntecipadoOuCustodia(status);
}

QString SQLStatusDocBaixados() { return QStringLiteral(" ('AN','BA','CS')  "); }
