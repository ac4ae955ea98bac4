#pragma once
// Price formation model: from the accounting cost of a product and the loads a sale price
// carries (sales expenses, taxes, fixed expenses), the ideal price for a wanted gross
// margin, the zero-margin value (PMZ), margins and markups at the ideal, future and current
// prices and the final prices with IPI and IBS/CBS. Percentages are percent numbers; every
// operation is computed afresh from the fields; only the ideal price is rounded (4 places,
// a half to the even digit).
#include "framework/core/Decimal.h"
#include "pricing/ModeloPreco.h"
#include "framework/business/CalculoPreco.h"
#include "framework/core/Excecao.h"

// STP + wanted margin reach 100 %: no price can carry them (shown as a message by the window's
// action handler).
class EPrecoIndeterminado : public Excecao {
public:
    EPrecoIndeterminado();
};

// only the fixed expenses enter its operations; IRPJ and CSLL travel for the windows
class TPoliticaPreco : public TModeloPreco<TPoliticaPreco> {
public:
    // loads
    Decimal PercentualSTP() const;
    Decimal PercentualProvisoes() const { return Previsao.PercDespesaFixa; }

    // at the ideal price; PrecoIdeal and all that use it raise EPrecoIndeterminado when
    // STP + MargemIdeal is 100
    Decimal PrecoIdeal() const;
    Decimal PrecoIdealComIPI() const;
    Decimal PrecoFinalIdeal() const;
    Decimal ValorPMZ() const;
    Decimal ValorComercializacaoIdeal() const;
    Decimal PercentualCustoPrecoIdeal() const;

    // at the current price
    Decimal ValorPMZAtual() const;
    Decimal ValorComercializacaoAtual() const;
    Decimal PrecoAtualComIPI() const;
    Decimal PrecoFinalAtual() const;

    // margins and markups at the ideal, current and future prices: TModeloPreco

private:
    Decimal precoSemArredondar() const;
};

// The values and results (TEntradaPoliticaPreco, TResultadoPoliticaPreco) are declared where
// the earlier modules reach them.
// Builds a model from the values (other expenses, IPI and purchase cost 0) and returns its
// six results; raises EPrecoIndeterminado as the model does.
TResultadoPoliticaPreco CalcularPoliticaPreco(const TEntradaPoliticaPreco &e);
