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
    // 1. cost
    TPoliticaCusto custo(0, 0);
    valoresEntrada(custo);
    custo.DefinirCreditoICMS(v("EditVlCredICMS"));
    custo.DefinirCreditoICMSEfetivo(v("EditVlBenefICMS"));
    custo.DefinirCreditoPISCOFINS(v("EditVlCredPisCofins"));
    custo.DefinirAproveitaCreditoICMS(AproveitaCredICMS);
    custo.DefinirAproveitaCreditoPISCOFINS(AproveitaCredPisCofins);
    custo.DefinirAproveitaCreditoIPI(false);
    const Decimal custoCompra = custo.CustoCompra();
    const Decimal custoReal = custo.CustoReal();
    d("EditCustoCompra", custoCompra);
    d("EditCustoContabil", custoReal);

    // 2. price
    TPoliticaPrecoVarejo p;
    p.CustoContabil = custoReal;
    p.CustoCompra = custoCompra;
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
    d("EditVlMarkupIdeal", p.ValorMarkupIdeal());
    d("EditPercMargemFuturo", p.MargemFutura());
    d("EditVlMargemFuturo", p.ValorMargemFutura());
    d("EditPercMarkupFuturo", p.MarkupFuturo());
    d("EditVlMarkupFuturo", p.ValorMarkupFuturo());
    d("EditPercMargemAtual", p.MargemAtual());
    d("EditVlMargemAtual", p.ValorMargemAtual());
    d("EditPercMarkupAtual", p.MarkupAtual());
    d("EditVlMarkupAtual", p.ValorMarkupAtual());

    // 4. the lines on the presentation base: ideal, future or current price
    Decimal B = v("EditVlPrecoIdealMG");
    if (Apresentacao == 1) B = v("EditVlPrecoFuturo");
    else if (Apresentacao == 2) B = v("EditVlPrecoAtual");
    for (auto [pe, vl] : {std::pair{"EditPercComissao", "EditVlComissao"}, {"EditPercFreteSaida", "EditVlFreteSaida"},
                          {"EditPercComercial", "EditVlComercial"}, {"EditPercOutrasDespVenda", "EditVlOutrasDespVenda"},
                          {"EditPercICMS", "EditVlICMS"}, {"EditPercPis", "EditVlPis"}, {"EditPercCofins", "EditVlCofins"},
                          {"EditPercIRPJ", "EditVlIRPJ"}, {"EditPercCSLL", "EditVlCSLL"}, {"EditPercDespFixa", "EditVlDespFixa"},
                          {"EditPercSTP", "EditVlSTP"}, {"EditPercMargemIdeal", "EditVlMargemIdeal"}})
        d(vl, sobreLivro(B, v(pe)));

    // 5. flexible amounts, colours and the chart
    d("EditVlDesc", sobreLivro(v("EditVlPrecoAtual"), v("EditPercDesc")));
    d("EditVlAum", sobreLivro(v("EditVlPrecoAtual"), v("EditPercAum")));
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
    d("EditVlCredPisCofins", l.estvlcredpiscofinsultentr);
    d("EditPercCredPisCofins", l.estperccredpiscofinsultentr);
    d("EditCustoContabil", l.estcustoreal);
    d("EditPercComissao", l.precoperccom);
    d("EditPercFreteSaida", l.lppercfrete);
    d("EditPercComercial", l.precoperccomercial);
    d("EditPercOutrasDespVenda", l.precopercoutrasdespvenda);
    d("EditPercICMS", l.gtaliqefet);
    d("EditPercPis", l.aliqpis);
    d("EditPercCofins", l.aliqcofins);
    d("EditPercIRPJ", l.emppercirpj);
    d("EditPercCSLL", l.empperccsll);
    d("EditPercDespFixa", l.precopercdespfixa);
    m_casasMarkupLivro = 4;
    d("EditPercMargemIdeal", l.precomargideal);
    d("EditPercMarkupIdeal", l.precomarkupideal);
    d("EditVlPrecoIdealMG", CalcularLinhaVarejo(l).vlvendaideal);
    d("EditVlPrecoFuturo", l.precovlvendafuturo);
    d("EditVlPrecoAtual", l.precovlvendaatual);
    d("EditPercDesc", l.precodesc);
    d("EditPercAum", l.precoaum);
    // the opening exit handlers, in their order (the markup edit's changes nothing yet)
    for (const char *e : {"EditVlIPIEntrada", "EditVlST", "EditVlOutrasDespEntrada", "EditVlOutrasDespCompra", "EditVlNFDesc"})
        if (const TParPercValor *p = parDe(QString::fromLatin1(e))) sairValor(*p);
    for (const char *e : {"EditPercComissao", "EditPercComercial"})
        if (const TParPercValor *p = parDe(QString::fromLatin1(e))) sairPercentual(*p);
    if (const TParPercValor *p = parDe(QStringLiteral("EditVlFreteNFEntrada"))) sairValor(*p);
    if (const TParPercValor *p = parDe(QStringLiteral("EditPercOutrasDespVenda"))) sairPercentual(*p);
    recalcularLivro(true);
}

void TComposicaoPrecoItem::devolverLivro(TLinhaPrecificacao &l) const
{
    devolverComum(l);
    l.precomarkupideal = v("EditPercMarkupIdeal");
}
