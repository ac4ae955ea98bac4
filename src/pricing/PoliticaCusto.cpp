#include "pricing/PoliticaCusto.h"

Decimal TPoliticaCusto::custoCompra() const
{
    return m_valorItem + m_ipi + m_frete + m_outras + m_outrasFornecedor - m_desconto + m_st;
}

Decimal TPoliticaCusto::custoReal() const
{
    Decimal custo = custoCompra();
    if (m_aproveitaICMS) custo -= m_creditoICMS.arredondado(4);
    if (m_aproveitaPISCOFINS) custo -= m_creditoPISCOFINS.arredondado(4);
    return custo;
}
