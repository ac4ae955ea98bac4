/*
 * Checks the codes in a fixed order and names only the first one not above zero, so the clerk is
 * sent to one field at a time.
 */
#include "counter/EditorItemBalcao.h"

QString FaltaOrigemPrecoBalcao(int rca, int cliente, int plano, int produto, int embalagem)
{
    if (rca <= 0) return QStringLiteral("Selecione o RCA.");
    if (cliente <= 0) return QStringLiteral("Selecione o Cliente.");
    if (plano <= 0) return QStringLiteral("Selecione o plano de pagamento.");
    if (produto <= 0) return QStringLiteral("Selecione o Produto.");
    if (embalagem <= 0) return QStringLiteral("Selecione a Embalagem.");
    return {};
}
