#pragma once
// What goods entry, purchase orders and the update of entries (modules before pricing) ask
// of the pricing module: the six results of the price formation model for the values they
// give, and the cost of one item of a purchase invoice. The pricing module provides both at
// start-up (RegistrarRotinasPreco); calling them before raises.
#include "framework/core/Decimal.h"

#include <QString>
#include <functional>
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
TResultadoPoliticaPreco CalcularPoliticaPrecoRegistrada(const TEntradaPoliticaPreco &entrada);
void CalcularCustoItemNFRegistrado(const TDataSet *notaFiscal, const TDataSet *item, int nfcod, int produto, const QString &tipo,
                                   bool flag, std::vector<Decimal> &resultado);
