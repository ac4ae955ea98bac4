/*
 * Checks the two answers as typed, charge type first, and returns the first refusal; surrounding
 * blanks are ignored, so " 7 " passes.
 */
#include "finance/cash/DivisaoParcelas.h"

QString RecusaDivisaoParcelas(const QString &cobranca, const QString &intervalo)
{
    if (cobranca.trimmed().isEmpty()) return QStringLiteral("Informe o Tipo de Cobrança.");
    bool ok = false;
    const int dias = intervalo.trimmed().toInt(&ok);
    if (!ok || dias < 1 || dias > 31) return QStringLiteral("O intervalo deve estar entre 01 a 31. Proceda a correção.");
    return QString();
}
