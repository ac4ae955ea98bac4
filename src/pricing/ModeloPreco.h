#pragma once
// What the wholesale and the retail price models share: the three parts (sales expenses, taxes,
// provisions), the cost, margin and price fields, and the operations that read them the same
// way in both: the margins at a price (a share of the price after the accounting cost and the
// model's own STP; 0 when the price is not above 0), the markups over the purchase cost (0 when
// that cost is not above 0) and the IBS/CBS amounts on a price. Each model gives its own STP
// (PercentualSTP) and ideal price (PrecoIdeal); no virtual operations.
#include "framework/core/Decimal.h"

struct TDespesasVenda {
    Decimal PercComissao, PercFrete, PercComercial, PercOutrasDespesas;
};

// taxes on the sale; the retail model takes no IPI (AliqIPI stays out of its operations)
struct TImpostos {
    Decimal AliqICMS, AliqPIS, AliqCOFINS, AliqIPI;
    Decimal AliqIBSMunicipal, PercReducaoIBSMunicipal;
    Decimal AliqIBSEstadual, PercReducaoIBSEstadual;
    Decimal AliqCBS, PercReducaoCBS;
    // PIS + COFINS ("% Outros Impostos")
    Decimal PercentualFederal() const { return AliqPIS + AliqCOFINS; }
};

struct TPrevisao {
    Decimal PercIRPJ, PercCSLL, PercDespesaFixa;
};

template <class Modelo>
class TModeloPreco {
public:
    TDespesasVenda DespesasVenda;
    TImpostos Impostos;
    TPrevisao Previsao;
    Decimal CustoCompra;   // only the markups use it (0: no markup)
    Decimal CustoContabil; // every price and margin rests on it
    Decimal MargemIdeal;
    Decimal PrecoFuturo;
    Decimal PrecoAtual;

    // commission, freight, commercial, other sales expenses and ICMS
    Decimal PercentualCustoComercializacao() const
    {
        return DespesasVenda.PercComissao + DespesasVenda.PercFrete + DespesasVenda.PercComercial
            + DespesasVenda.PercOutrasDespesas + Impostos.AliqICMS;
    }

    Decimal MarkupIdeal() const { return markup(modelo().PrecoIdeal()); }
    Decimal ValorMarkupIdeal() const { return MarkupIdeal() * modelo().PrecoIdeal() / cem(); }
    Decimal MargemAtual() const { return margem(PrecoAtual); }
    Decimal ValorMargemAtual() const { return MargemAtual() * PrecoAtual / cem(); }
    Decimal MarkupAtual() const { return markup(PrecoAtual); }
    Decimal ValorMarkupAtual() const { return MarkupAtual() * PrecoAtual / cem(); }
    Decimal MargemFutura() const { return margem(PrecoFuturo); }
    Decimal ValorMargemFutura() const { return MargemFutura() * PrecoFuturo / cem(); }
    Decimal MarkupFuturo() const { return markup(PrecoFuturo); }
    Decimal ValorMarkupFuturo() const { return MarkupFuturo() * PrecoFuturo / cem(); }

protected:
    static Decimal cem() { return Decimal(100); }
    const Modelo &modelo() const { return static_cast<const Modelo &>(*this); }

    Decimal margem(const Decimal &preco) const
    {
        if (!(preco > Decimal(0))) return {};
        return cem() - (modelo().PercentualSTP() + CustoContabil / preco * cem());
    }

    Decimal markup(const Decimal &preco) const
    {
        if (!(CustoCompra > Decimal(0))) return {};
        return (preco - CustoCompra) / CustoCompra * cem();
    }

    // IBS municipal, IBS state and CBS on a price, each lowered by its reduction when above 0
    Decimal ibsCbs(const Decimal &preco) const
    {
        auto parte = [&](const Decimal &aliq, const Decimal &reducao) {
            Decimal v = preco * aliq / cem();
            if (reducao > Decimal(0)) v = v * (Decimal(1) - reducao / cem());
            return v;
        };
        return parte(Impostos.AliqIBSMunicipal, Impostos.PercReducaoIBSMunicipal)
            + parte(Impostos.AliqIBSEstadual, Impostos.PercReducaoIBSEstadual)
            + parte(Impostos.AliqCBS, Impostos.PercReducaoCBS);
    }
};
