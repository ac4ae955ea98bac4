// The retail layout of the item pricing computation: the older layout's cost and lines, priced
// by the retail model (its STP carries IRPJ, CSLL and fixed expenses; unrounded ideal price; no
// IPI), in margin mode (the typed margin gives the markup) or in markup mode (the typed markup
// gives the margin at which the ideal price is the purchase cost x (1 + markup / 100)).
#include "pricing/formation/ComposicaoPrecoItem.h"
#include "pricing/formation/PrecificacaoLivro.h"

#include "pricing/PoliticaCusto.h"
#include "pricing/PoliticaPrecoVarejo.h"

namespace {
const Decimal kCemLivro(100);
Decimal sobreLivro(const Decimal &base, const Decimal &perc) { return base * perc / kCemLivro; }
} // namespace

void TComposicaoPrecoItem::RecalcularMarkup() { recalcularLivro(true); }

void TComposicaoPrecoItem::recalcularLivro(bool modoMarkup)
{
    // 1. cost (no IPI credit in the retail books)
    TPoliticaCusto custo(0, 0);
    const TCustoEntrada c = calcularCusto(custo, v("EditVlCredICMS"), false);

    // 2. price
    TPoliticaPrecoVarejo p;
    p.CustoContabil = c.real;
    p.CustoCompra = c.compra;
    cargasDasEdits(p);
    if (modoMarkup) {
        p.MargemIdeal = Decimal();
        p.DefinirMarkupIdeal(v("EditPercMarkupIdeal"));
    } else {
        p.MargemIdeal = v("EditPercMargemIdeal");
    }

    // 3. results
    d("EditPercSTP", p.PercentualSTP());
    d("EditVlPMZ", p.PrecoMargemZero());
    d("EditVlPrecoIdealMG", p.PrecoIdeal());
    if (modoMarkup) {
        m_casasMarkupLivro = 4;
        d("EditPercMargemIdeal", p.MargemIdeal);
    } else {
        m_casasMarkupLivro = 2;
        d("EditPercMarkupIdeal", p.MarkupIdeal());
    }
    mostrarMargens(p);

    // 4. the lines on the presentation base: ideal, future or current price
    Decimal B = v("EditVlPrecoIdealMG");
    if (Apresentacao == 1) B = v("EditVlPrecoFuturo");
    else if (Apresentacao == 2) B = v("EditVlPrecoAtual");
    linhasSobre(B, {{"EditPercComissao", "EditVlComissao"}, {"EditPercFreteSaida", "EditVlFreteSaida"},
                    {"EditPercComercial", "EditVlComercial"}, {"EditPercOutrasDespVenda", "EditVlOutrasDespVenda"},
                    {"EditPercICMS", "EditVlICMS"}, {"EditPercPis", "EditVlPis"}, {"EditPercCofins", "EditVlCofins"},
                    {"EditPercIRPJ", "EditVlIRPJ"}, {"EditPercCSLL", "EditVlCSLL"}, {"EditPercDespFixa", "EditVlDespFixa"},
                    {"EditPercSTP", "EditVlSTP"}, {"EditPercMargemIdeal", "EditVlMargemIdeal"}});

    // 5. flexible amounts, colours and the chart
    linhasSobre(v("EditVlPrecoAtual"), {{"EditPercDesc", "EditVlDesc"}, {"EditPercAum", "EditVlAum"}});
    marcarAbaixoDoIdeal();
    GraficoSTP = p.PercentualSTP();
    GraficoMargem = p.MargemIdeal;
    GraficoCusto = kCemLivro - GraficoSTP - GraficoMargem;
}

void TComposicaoPrecoItem::carregarLivro(const TLinhaPrecificacao &l)
{
    m_abrindoLivro = true;
    struct Fim {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_abrindoLivro};
    carregarEntrada(l);
    AproveitaCredICMS = l.estaprovcredicms == QLatin1String("S");
    AproveitaCredPisCofins = true;
    AproveitaCredIPI = false;
    d("EditVlCredICMS", l.estvlcredicmsultentr);
    d("EditPercCredICMS", l.estperccredicmsultentr);
    d("EditPercBenefICMS", l.gtperccredicmsbenef);
    // the benefit's exit handler: its amount on the purchase value
    d("EditVlBenefICMS", sobreLivro(v("EditVlCompra"), v("EditPercBenefICMS")));
    const bool beneficio = v("EditVlBenefICMS") > Decimal(0);
    d("EditFinalPercCredICMS", beneficio ? v("EditPercBenefICMS") : v("EditPercCredICMS"));
    d("EditFinalVlCredICMS", beneficio ? v("EditVlBenefICMS") : v("EditVlCredICMS"));
    carregarCargas(l);
    d("EditPercDespFixa", l.precopercdespfixa);
    m_casasMarkupLivro = 4;
    d("EditPercMargemIdeal", l.precomargideal);
    d("EditPercMarkupIdeal", l.precomarkupideal);
    d("EditVlPrecoIdealMG", CalcularLinhaVarejo(l).vlvendaideal);
    d("EditVlPrecoFuturo", l.precovlvendafuturo);
    // the opening exit handlers, in their order (the markup edit's changes nothing yet)
    sairDasEdits({"EditVlIPIEntrada", "EditVlST", "EditVlOutrasDespEntrada", "EditVlOutrasDespCompra", "EditVlNFDesc"}, true);
    sairDasEdits({"EditPercComissao", "EditPercComercial"}, false);
    sairDasEdits({"EditVlFreteNFEntrada"}, true);
    sairDasEdits({"EditPercOutrasDespVenda"}, false);
    recalcularLivro(true);
}

void TComposicaoPrecoItem::devolverLivro(TLinhaPrecificacao &l) const
{
    devolverComum(l);
    l.precomarkupideal = v("EditPercMarkupIdeal");
}
