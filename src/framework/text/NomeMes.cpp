/*
 * Looks up the lower-case month name after a range test; the names are plain ASCII, so fromLatin1
 * suffices.
 */
#include "framework/text/NomeMes.h"

QString NomeMesMinusculo(int mes)
{
    static const char *const nomes[12] = {"janeiro", "fevereiro", "marco",    "abril",   "maio",     "junho",
                                          "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    if (mes < 1 || mes > 12) return QString();
    return QString::fromLatin1(nomes[mes - 1]);
}
