#pragma once
// What goods entry, purchase orders and the update of entries (modules before pricing) ask
// of the pricing module: the six results of the price formation model for the values they
// give, and the cost of one item of a purchase invoice. The pricing module provides both at
// start-up (RegistrarRotinasPreco); calling them before raises.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;

struct TEntradaPoliticaPreco {
    Decimal AliqPIS, AliqCOFINS, CustoContabil, PercComissao, PercComercial, PercFrete, AliqICMS,
        PercDespesaFixa, MargemIdeal, PrecoFuturo, PrecoAtual, PercIRPJ, PercCSLL, AliqIBSMunicipal,
        PercReducaoIBSMunicipal, AliqIBSEstadual, PercReducaoIBSEstadual, AliqCBS, PercReducaoCBS;
};

struct TResultadoPoliticaPreco {
    Decimal PercentualFederal, ValorPMZ, PrecoIdeal, MargemFutura, MargemAtual, PrecoFinalIdeal;
};

using CalculoPoliticaPreco = std::function<TResultadoPoliticaPreco(const TEntradaPoliticaPreco &)>;
using CalculoCustoItemNF = std::function<void(const TDataSet *notaFiscal, const TDataSet *item, int nfcod, int produto,
                                              const QString &tipo, bool flag, std::vector<Decimal> &resultado)>;

void DefinirCalculosPreco(CalculoPoliticaPreco politica, CalculoCustoItemNF custoItem);

// The per-unit freight, IPI, ICMS-ST, other expenses and supplier's other expenses of an entry
// item, by the supplier's standing rules for the product (the values of the item's line).
struct TLinhaCustoEntrada {
    int produto = 0, fornecedor = 0;
    Decimal valor, quantidade, multiplicador, frete, ipi, st, outrasDespesas, despesasNaoRateadas, seguro, outrasDespesasFornecedor;
};
struct TCustoUnitarioEntrada {
    Decimal frete, ipi, st, outrasDespesas, outrasDespesasFornecedor;
};
using CalculoCustoUnitarioEntrada = std::function<TCustoUnitarioEntrada(const TLinhaCustoEntrada &)>;
void DefinirCalculoCustoUnitarioEntrada(CalculoCustoUnitarioEntrada calculo);
TCustoUnitarioEntrada CalcularCustoUnitarioEntradaRegistrado(const TLinhaCustoEntrada &linha);
// The supplier's standing cost rules for the products of one entry, read at once: while the
// answer lives, the two calculations of an item's cost on this thread take them from it instead
// of reading them for each item and each calculation. Null when no reading is registered (each
// calculation then reads its own, as always).
using LeituraRegrasCustoEntrada = std::function<std::shared_ptr<void>(int fornecedor, const QList<int> &produtos)>;
void DefinirLeituraRegrasCustoEntrada(LeituraRegrasCustoEntrada leitura);
std::shared_ptr<void> LerRegrasCustoEntradaRegistrada(int fornecedor, const QList<int> &produtos);
TResultadoPoliticaPreco CalcularPoliticaPrecoRegistrada(const TEntradaPoliticaPreco &entrada);
void CalcularCustoItemNFRegistrado(const TDataSet *notaFiscal, const TDataSet *item, int nfcod, int produto, const QString &tipo,
                                   bool flag, std::vector<Decimal> &resultado);
