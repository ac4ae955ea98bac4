/*
 * Keeps the purchase value, the cost components and the costs of one order item in step whenever
 * one of them is typed. The typed value is rounded first and the others are derived from the
 * rounded figure, with the percent as the link between a component's two money values. A new
 * purchase value therefore keeps the percents and rewrites the components, and each setter ends by
 * running the cost policy again. The multiplier and the ICMS credit flag are plain fields, so a
 * change to either shows in stored results only after a later setter or recalculation.
 */
#include "purchasing/orders/ItemPedidoCompra.h"

#include "framework/business/CustoProduto.h"

namespace {
const Decimal Cem(100);
}

TComparacaoValores CompararValores(const Decimal &novo, const Decimal &referencia)
{
    TComparacaoValores r;
    // The larger value is the divisor and must be above 0, which also rules out a division by
    // zero: 12 against 10 gives Maior and 2 / 12 = 16.67%, and 10 against 12 gives Menor with the
    // same percent.
    if (novo > referencia && novo > Decimal(0)) {
        r.sentido = TComparacaoValores::Maior;
        r.percentual = ((novo - referencia) / novo * Cem).arredondado(2);
    } else if (novo < referencia && referencia > Decimal(0)) {
        r.sentido = TComparacaoValores::Menor;
        r.percentual = ((referencia - novo) / referencia * Cem).arredondado(2);
    }
    return r;
}

Decimal TItemPedidoCompra::multiplicadorEfetivo() const
{
    return multiplicador > Decimal(0) ? multiplicador : Decimal(1);
}

void TItemPedidoCompra::DefinirValorUnitario(const Decimal &u)
{
    valorUnitario = u.arredondado(4);
    valorEmbalagem = (valorUnitario * multiplicadorEfetivo()).arredondado(2);
    Recalcular();
}

void TItemPedidoCompra::DefinirValorEmbalagem(const Decimal &v)
{
    valorEmbalagem = v.arredondado(2);
    // The typed package value stays as it is and the unit takes the rounding: 10.00 with a
    // multiplier of 3 gives 3.3333, and the package is not turned into 9.9999.
    valorUnitario = (valorEmbalagem / multiplicadorEfetivo()).arredondado(4);
    Recalcular();
}

void TItemPedidoCompra::calcularDoPercentual(TValoresComponente &l) const
{
    l.valorEmbalagem = (valorEmbalagem * l.percentual / Cem).arredondado(4);
    l.valorUnitario = (valorUnitario * l.percentual / Cem).arredondado(4);
}

void TItemPedidoCompra::DefinirPercentual(TComponenteCusto c, const Decimal &p)
{
    TValoresComponente &l = m_componentes[static_cast<int>(c)];
    l.percentual = p.arredondado(2);
    calcularDoPercentual(l);
    RecalcularCustos();
}

void TItemPedidoCompra::DefinirValorUnitarioComponente(TComponenteCusto c, const Decimal &u)
{
    TValoresComponente &l = m_componentes[static_cast<int>(c)];
    l.valorUnitario = u.arredondado(4);
    // With a unit value of 10, typing 0.3333 gives 3.33%; the typed 0.3333 stays until Recalcular
    // rewrites the row from its percent as 0.3330. A zero purchase value gives percent 0 instead
    // of dividing by it.
    l.percentual = valorUnitario > Decimal(0) ? (l.valorUnitario / valorUnitario * Cem).arredondado(2) : Decimal(0);
    l.valorEmbalagem = (valorEmbalagem * l.percentual / Cem).arredondado(4);
    RecalcularCustos();
}

void TItemPedidoCompra::DefinirValorEmbalagemComponente(TComponenteCusto c, const Decimal &v)
{
    TValoresComponente &l = m_componentes[static_cast<int>(c)];
    l.valorEmbalagem = v.arredondado(4);
    l.percentual = valorEmbalagem > Decimal(0) ? (l.valorEmbalagem / valorEmbalagem * Cem).arredondado(2) : Decimal(0);
    l.valorUnitario = (valorUnitario * l.percentual / Cem).arredondado(4);
    RecalcularCustos();
}

void TItemPedidoCompra::Recalcular()
{
    RecalcularComponentes();
    RecalcularCustos();
}

void TItemPedidoCompra::RecalcularComponentes()
{
    for (TValoresComponente &l : m_componentes) calcularDoPercentual(l);
}

void TItemPedidoCompra::RecalcularCustos()
{
    // no supplier and no product: every component counts at its typed value
    auto politica = CriarPoliticaCusto(0, 0);
    auto u = [this](TComponenteCusto c) { return componente(c).valorUnitario; };
    politica->definirValorItem(valorUnitario);
    politica->definirFrete(u(TComponenteCusto::Frete));
    politica->definirIPI(u(TComponenteCusto::IPI));
    politica->definirST(u(TComponenteCusto::ST));
    politica->definirOutrasDespesas(u(TComponenteCusto::OutrasDesp));
    politica->definirOutrasDespesasFornecedor(u(TComponenteCusto::DespForn));
    politica->definirDesconto(u(TComponenteCusto::Desconto));
    politica->definirCreditoICMS(u(TComponenteCusto::CredICMS));
    politica->definirCreditoPISCOFINS(u(TComponenteCusto::CredPisCofins));
    politica->definirAproveitaCreditoICMS(aproveitaCreditoICMS);
    // Unlike the ICMS credit, which follows the item's flag, this credit is switched on for every
    // item.
    politica->definirAproveitaCreditoPISCOFINS(true);
    m_custoCompra = politica->custoCompra().arredondadoPar(4);
    m_custoReal = politica->custoReal().arredondadoPar(4);
}

Decimal TItemPedidoCompra::quantidadeUnidades() const
{
    // Half a package of 5 units is 2.5 and becomes 2, while 3.5 would become 4.
    return (quantidade * multiplicadorEfetivo()).arredondadoPar(0);
}

Decimal TItemPedidoCompra::custoCompraEmbalagem() const
{
    return (m_custoCompra * multiplicadorEfetivo()).arredondado(2);
}

Decimal TItemPedidoCompra::custoRealEmbalagem() const
{
    return (m_custoReal * multiplicadorEfetivo()).arredondado(2);
}
