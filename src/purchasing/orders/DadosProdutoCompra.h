#pragma once
// What the purchase order item dialog shows of a product for the logged company: its tax
// data (NCM, tax group, effective ICMS rate, CST, base reduction), the company's price book
// and the product's price in it, its current costs, and the sale-price simulation a new real
// cost implies (break-even price, load percentage, margins, ideal price) through the price
// model the pricing module installs. Also the PIS/COFINS credit an entry operation gives.
#include "framework/business/CalculoPreco.h"
#include "framework/core/Decimal.h"

#include <QString>

struct TDadosProdutoCompra {
    bool encontrado = false;       // the product has a stock row in the company
    QString ncm, tributacao, cst, livro;
    Decimal aliquota, reducao;     // gtaliqefet, gtpercredbc
    Decimal custoReal, custoCompra;  // the stock row's current costs
    bool temPreco = false;         // the price book holds the product
    TEntradaPoliticaPreco politica;  // CustoContabil = the current real cost
};

TDadosProdutoCompra CarregarDadosProduto(int produto);

// The load percentage of a sale price: PIS + COFINS + commission + price-book freight +
// commercial + effective ICMS + fixed expenses.
Decimal PercentualSTPCompra(const TEntradaPoliticaPreco &e);

struct TSimulacaoPreco {
    Decimal pmz, margem, precoIdeal;   // break-even, margin at the current price, ideal price
};
// The simulation at a real cost (the price model of the pricing module).
TSimulacaoPreco SimularPreco(const TEntradaPoliticaPreco &e, const Decimal &custoReal);

// PIS rate + COFINS rate an entry of the product under the operation credits: the
// operation's own when it says so (opnfpiscofins "S"), else the purchase CST mapped from the
// product's CST in the company's regime.
Decimal CarregarCreditoPisCofins(int operacao, int produto);
