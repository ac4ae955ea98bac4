/*
 * Turns a document kind's sigla into its origin number; the position in the table is the result,
 * so its order must match the constants.
 */
#include "finance/titles/model/OrigemEfetivacao.h"

TOrigemEfetivacao OrigemEfetivacaoPorSigla(bool &encontrado, const QString &sigla)
{
    static const char *const siglas[] = {"NF", "SE", "CT"};
    for (TOrigemEfetivacao i = 0; i < 3; ++i) {
        if (sigla.compare(QLatin1String(siglas[i]), Qt::CaseInsensitive) == 0) {
            encontrado = true;
            return i;
        }
    }
    encontrado = false;
    return OrigemNotaFiscal;
}
