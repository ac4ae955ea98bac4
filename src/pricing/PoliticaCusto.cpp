/*
 * Computes the purchase and real cost of an item by handing its amounts to FPE, multiplying the
 * unit components back by the units and letting Contabil take off the credits. The upper-case
 * calculations change the object; their const counterparts work on a copy.
 */
#include "pricing/PoliticaCusto.h"

TPoliticaCusto::TPoliticaCusto(int produto, int fornecedor) : FPE(produto, fornecedor), Produto(produto) {}

Decimal TPoliticaCusto::QuantidadeUnidades()
{
    // The replacement is written back to the fields, so later reads see 1 as well.
    if (!(Quantidade > Decimal(0))) Quantidade = Decimal(1);
    if (!(Multiplicador > Decimal(0))) Multiplicador = Decimal(1);
    return Quantidade * Multiplicador;
}

Decimal TPoliticaCusto::CustoCompra()
{
    FPE.ValorItem = ValorItem;
    if (Quantidade > Decimal(0)) FPE.Quantidade = Quantidade;
    if (Multiplicador > Decimal(0)) FPE.Multiplicador = Multiplicador;
    FPE.ValorFrete = ValorFrete;
    FPE.ValorIPI = ValorIPI;
    FPE.ValorST = ValorST;
    FPE.ValorOutrasDespesas = ValorOutrasDespesas;
    FPE.ValorDespesasNaoRateadas = ValorDespesasNaoRateadas;
    FPE.ValorSeguro = ValorSeguro;
    FPE.ValorOutrasDespesasFornecedor = ValorOutrasDespesasFornecedor;
    const Decimal importacao[] = {ValorSiscomex, ValorMarinhaMercante, ValorImpostoImportacao,
                                  ValorPISImportacao, ValorCOFINSImportacao, ValorICMSImportacao};
    // The 8 reserves take positions 0 to 7 and the 6 import costs 8 to 13, filling all 14
    // components.
    for (int i = 0; i < QuantidadeReservas; ++i) FPE.Componentes[size_t(i)] = Reservas[size_t(i)];
    for (int i = 0; i < 6; ++i) FPE.Componentes[size_t(QuantidadeReservas + i)] = importacao[i];

    const Decimal n = QuantidadeUnidades();
    // Invoice freight of 240 over 120 units is 2 per unit and returns as 240; a rule of 0.50 per
    // unit adds 60 instead.
    Decimal custo = n * FPE.FreteUnitario();
    custo += ValorItem;
    custo += n * FPE.IPIUnitario();
    custo += n * FPE.STUnitario();
    custo += n * FPE.OutrasDespesasUnitario();
    custo += n * FPE.OutrasDespesasFornecedorUnitario();
    for (int i = 0; i < TFPECusto::QuantidadeComponentes; ++i) custo += n * FPE.ComponenteUnitario(i);
    custo += ValorFreteConhecimento;
    custo -= ValorDesconto;
    return custo.arredondadoPar(4);
}

Decimal TPoliticaCusto::CustoReal()
{
    // CustoLiquido starts from Contabil.Custo, so the purchase cost is refreshed first.
    Contabil.Custo = CustoCompra();
    return Contabil.CustoLiquido();
}

Decimal TPoliticaCusto::custoCompra() const { return TPoliticaCusto(*this).CustoCompra(); }
Decimal TPoliticaCusto::custoReal() const { return TPoliticaCusto(*this).CustoReal(); }
