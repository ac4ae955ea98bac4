/*
 * Words the quantity-discount bands of a product and names the first choice missing before a
 * price's origin can be told.
 */
#include "sales/counter/EditorItemBalcao.h"

QString TextoFaixasDescontoQtde(const std::vector<FaixaDescontoQtde> &faixas)
{
    if (faixas.empty()) return QStringLiteral("Nenhum desconto por quantidade encontrado para esse produto.");
    QString texto;
    // A limit equal to its own rounding shows no decimals, otherwise two: 10 stays whole, 2.5 gets
    // two places. The rate has two throughout.
    for (const FaixaDescontoQtde &f : faixas)
        texto += QStringLiteral("\r\n de ") + f.de.paraTextoBR(f.de.arredondado(0) == f.de ? 0 : 2) + QStringLiteral(" à ")
                 + f.ate.paraTextoBR(f.ate.arredondado(0) == f.ate ? 0 : 2) + QStringLiteral(" quantidades => ") + f.taxa.paraTextoBR(2)
                 + QStringLiteral("% de desconto ");
    return texto;
}

// Zero or a negative code counts as missing.
QString FaltaOrigemPrecoBalcao(int rca, int cliente, int plano, int produto, int embalagem)
{
    if (rca <= 0) return QStringLiteral("Selecione o RCA.");
    if (cliente <= 0) return QStringLiteral("Selecione o Cliente.");
    if (plano <= 0) return QStringLiteral("Selecione o plano de pagamento.");
    if (produto <= 0) return QStringLiteral("Selecione o Produto.");
    if (embalagem <= 0) return QStringLiteral("Selecione a Embalagem.");
    return {};
}
