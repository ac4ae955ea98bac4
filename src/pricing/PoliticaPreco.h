#pragma once
// Price formation model: from the accounting cost of a product and the loads a sale price
// carries (sales expenses, taxes, fixed expenses), the ideal price for a wanted gross
// margin, the zero-margin value (PMZ), margins and markups at the ideal, future and current
// prices and the final prices with IPI and IBS/CBS. Percentages are percent numbers; every
// operation is computed afresh from the fields; only the ideal price is rounded (4 places,
// a half to the even digit).
#include "framework/core/Decimal.h"
#include "framework/business/CalculoPreco.h"
#include "framework/core/Excecao.h"

// STP + wanted margin reach 100 %: no price can carry them (shown as a message by the window's
// action handler).
class EPrecoIndeterminado : public Excecao {
public:
    EPrecoIndeterminado();
};

struct TDespesasVenda {
    Decimal PercComissao, PercFrete, PercComercial, PercOutrasDespesas;
};

struct TImpostos {
    Decimal AliqICMS, AliqPIS, AliqCOFINS, AliqIPI;
    Decimal AliqIBSMunicipal, PercReducaoIBSMunicipal;
    Decimal AliqIBSEstadual, PercReducaoIBSEstadual;
    Decimal AliqCBS, PercReducaoCBS;
    // PIS + COFINS ("% Outros Impostos")
    Decimal PercentualFederal() const { return AliqPIS + AliqCOFINS; }
};

// only the fixed expenses enter the operations; IRPJ and CSLL travel for the windows
struct TPrevisao {
    Decimal PercIRPJ, PercCSLL, PercDespesaFixa;
};

class TPoliticaPreco {
public:
    TDespesasVenda DespesasVenda;
    TImpostos Impostos;
    TPrevisao Previsao;
    Decimal CustoCompra;   // only the markups use it (0: no markup)
    Decimal CustoContabil; // every price and margin rests on it
    Decimal MargemIdeal;
    Decimal PrecoFuturo;
    Decimal PrecoAtual;

    // loads
    Decimal PercentualSTP() const;
    Decimal PercentualCustoComercializacao() const;
    Decimal PercentualProvisoes() const { return Previsao.PercDespesaFixa; }

    // at the ideal price; PrecoIdeal and all that use it raise EPrecoIndeterminado when
    // STP + MargemIdeal is 100
    Decimal PrecoIdeal() const;
    Decimal PrecoIdealComIPI() const;
    Decimal PrecoFinalIdeal() const;
    Decimal ValorPMZ() const;
    Decimal ValorComercializacaoIdeal() const;
    Decimal PercentualCustoPrecoIdeal() const;
    Decimal MarkupIdeal() const;
    Decimal ValorMarkupIdeal() const;

    // at the current price
    Decimal MargemAtual() const;
    Decimal ValorMargemAtual() const;
    Decimal MarkupAtual() const;
    Decimal ValorMarkupAtual() const;
    Decimal ValorPMZAtual() const;
    Decimal ValorComercializacaoAtual() const;
    Decimal PrecoAtualComIPI() const;
    Decimal PrecoFinalAtual() const;

    // at the future price
    Decimal MargemFutura() const;
    Decimal ValorMargemFutura() const;
    Decimal MarkupFuturo() const;
    Decimal ValorMarkupFuturo() const;

private:
    Decimal precoSemArredondar() const;
    Decimal ibsCbs(const Decimal &preco) const;
    Decimal margem(const Decimal &preco) const;
    Decimal markup(const Decimal &preco) const;
};

// The values and results (TEntradaPoliticaPreco, TResultadoPoliticaPreco) are declared where
// the earlier modules reach them.
// Builds a model from the values (other expenses, IPI and purchase cost 0) and returns its
// six results; raises EPrecoIndeterminado as the model does.
TResultadoPoliticaPreco CalcularPoliticaPreco(const TEntradaPoliticaPreco &e);
