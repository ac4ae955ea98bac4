#pragma once
// The computation of the item pricing dialogs: the unit cost from the last purchase (purchase
// value, freight, IPI, ST, other and supplier expenses, discount, import charges) less the
// credits used, the loads on the price (sales expenses, taxes, IBS/CBS, fixed expenses), the
// ideal price for the wanted margin, PMZ, margins, markups, IRPJ/CSLL by the company's tax
// regime, net profit, ST on the sale and the final prices. Every figure is kept by the name of
// the edit that shows it and at the precision it is shown (amounts 4 places, percentages 2),
// so each step reads what the previous one displayed, as the user sees it.
#include "framework/core/Decimal.h"
#include "pricing/formation/LinhaPrecificacao.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

// 0 the older layout, 1 the current one, 2 imported goods, 3 the retail books' (the older
// layout priced by the retail model, from a margin or from a markup)
enum class TLayoutPrecoItem { Antigo = 0, Atual = 1, Importacao = 2, Livro = 3 };

class TPoliticaCusto;

struct TParPercValor {
    QString perc, valor, base;
};

class TComposicaoPrecoItem {
public:
    explicit TComposicaoPrecoItem(TLayoutPrecoItem layout);

    TLayoutPrecoItem Layout;
    bool AproveitaCredICMS = true, AproveitaCredPisCofins = true, AproveitaCredIPI = true;
    bool CalcIBS = true, CalcCBS = true;
    int Apresentacao = 0;        // rgAprValores
    int RegimeTributario = 1;    // of the company: 1 takes IRPJ/CSLL on the margin
    // ST on the sale at a price: (amount, percentage); none gives 0
    std::function<std::pair<Decimal, Decimal>(const Decimal &preco)> ST;
    // the "%"/"$" buttons of the supplier cost lines: true shows "%"
    bool PercFrete = true, PercIPI = true, PercST = true, PercOutrasDesp = true, PercOutrasDespForn = true;

    int casas(const QString &edit) const;
    Decimal valor(const QString &edit) const;
    void definir(const QString &edit, const Decimal &v);
    QString texto(const QString &edit) const;
    // as the user typed it: read back as shown
    void digitar(const QString &edit, const QString &texto);
    const std::map<QString, Decimal> &valores() const { return m_v; }

    const std::vector<TParPercValor> &pares() const { return m_pares; }
    const TParPercValor *parDe(const QString &edit) const;
    // leaving a pair's edit after typing in it: the other side from the typed one, then all again
    void sairPercentual(const TParPercValor &p);
    void sairValor(const TParPercValor &p);
    // the purchase value changed: the entry amounts and credits again from their percentages
    void alterarValorCompra();
    // the customs value typed (imported goods): the same from the percentages
    void alterarValorAduaneiro();
    // the retail layout recalculates in margin mode here (the margin typed, the markup derived)
    void Recalcular();
    // the retail layout in markup mode: the margin derived from the typed markup
    void RecalcularMarkup();

    // edits shown in red (below their ideal counterpart)
    std::set<QString> Vermelhos;
    // the stacked bar of the older layout: shares of the ideal price
    Decimal GraficoCusto, GraficoSTP, GraficoMargem;

    // the dialog filled from a price row, its initial exit handlers run and recalculated
    void Carregar(const TLinhaPrecificacao &l);
    // what the dialog gives back into the row
    void Devolver(TLinhaPrecificacao &l) const;

private:
    Decimal v(const char *edit) const { return valor(QString::fromLatin1(edit)); }
    void d(const char *edit, const Decimal &x) { definir(QString::fromLatin1(edit), x); }

    // what every layout computes the same way, whatever its price model
    struct TCustoEntrada {
        Decimal compra, real;
    };
    // the purchase's amounts and the credits used (ICMS: the given amount) into the cost; its
    // purchase and accounting cost shown in EditCustoCompra and EditCustoContabil
    TCustoEntrada calcularCusto(TPoliticaCusto &custo, const Decimal &credICMS, bool aproveitaIPI);
    // the sales expenses, taxes (ICMS, PIS, COFINS), provisions and prices of the edits
    template <class Modelo>
    void cargasDasEdits(Modelo &p) const
    {
        p.DespesasVenda.PercComissao = v("EditPercComissao");
        p.DespesasVenda.PercFrete = v("EditPercFreteSaida");
        p.DespesasVenda.PercComercial = v("EditPercComercial");
        p.DespesasVenda.PercOutrasDespesas = v("EditPercOutrasDespVenda");
        p.Impostos.AliqICMS = v("EditPercICMS");
        p.Impostos.AliqPIS = v("EditPercPis");
        p.Impostos.AliqCOFINS = v("EditPercCofins");
        p.Previsao.PercIRPJ = v("EditPercIRPJ");
        p.Previsao.PercCSLL = v("EditPercCSLL");
        p.Previsao.PercDespesaFixa = v("EditPercDespFixa");
        p.PrecoFuturo = v("EditVlPrecoFuturo");
        p.PrecoAtual = v("EditVlPrecoAtual");
    }
    // the ideal markup's amount and the future and current margins and markups of the model
    template <class Modelo>
    void mostrarMargens(const Modelo &p)
    {
        d("EditVlMarkupIdeal", p.ValorMarkupIdeal());
        d("EditPercMargemFuturo", p.MargemFutura());
        d("EditVlMargemFuturo", p.ValorMargemFutura());
        d("EditPercMarkupFuturo", p.MarkupFuturo());
        d("EditVlMarkupFuturo", p.ValorMarkupFuturo());
        d("EditPercMargemAtual", p.MargemAtual());
        d("EditVlMargemAtual", p.ValorMargemAtual());
        d("EditPercMarkupAtual", p.MarkupAtual());
        d("EditVlMarkupAtual", p.ValorMarkupAtual());
    }
    // each pair's amount: its percentage of the base B
    void linhasSobre(const Decimal &B, std::initializer_list<std::pair<const char *, const char *>> pares);
    // the row's credits, loads and prices every layout shows alike
    void carregarCargas(const TLinhaPrecificacao &l);
    // the exit handler of each edit of a pair, in order (amount: the percentage from it)
    void sairDasEdits(std::initializer_list<const char *> edits, bool valor);
    QString precoIdealEdit() const;
    void valoresEntrada(TPoliticaCusto &custo) const;     // the purchase's amounts into the cost
    void marcarAbaixoDoIdeal(bool limpar = true);          // margins, markups and prices below the ideal in red
    void carregarEntrada(const TLinhaPrecificacao &l);      // the last entry's amounts, their kinds and the purchase cost
    void devolverComum(TLinhaPrecificacao &l) const;        // what every layout gives back
    void recalcularLivro(bool modoMarkup);
    void carregarLivro(const TLinhaPrecificacao &l);
    void devolverLivro(TLinhaPrecificacao &l) const;
    int m_casasMarkupLivro = 4;   // "#,##0.0000" typed or opened, "#,##0.00" when derived from the margin
    bool m_abrindoLivro = false;  // the retail dialog's opening runs in markup mode
    std::map<QString, Decimal> m_v;
    std::vector<TParPercValor> m_pares;
};
