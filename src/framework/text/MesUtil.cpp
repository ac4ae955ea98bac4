/*
 * Looks up the capitalised month name in a table indexed by mes - 1, after the range test.
 */
#include "framework/text/MesUtil.h"

QString TMesUtil::NomeMes(int mes)
{
    static const char *const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    if (mes < 1 || mes > 12) return {};
    return QString::fromUtf8(nomes[mes - 1]);
}
