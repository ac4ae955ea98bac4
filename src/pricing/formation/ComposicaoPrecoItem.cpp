/*
 * Holds the price composition of one item as a map from edit names to decimals and recalculates it
 * as the fields of a window change. Carregar fills the map from a grid row, digitar stores typed
 * text, the exit handlers bring the other half of a percentage and value pair into line and
 * recalculate, and Devolver copies the map back to the row. Recalcular depends on its order, since
 * later steps read what earlier ones stored. The layout decides which pairs, bases and steps
 * apply, and the Livro layout branches off to functions of its own.
 */
#include "pricing/formation/ComposicaoPrecoItem.h"

#include "framework/text/TextoParaValor.h"
#include "pricing/PoliticaCusto.h"
#include "pricing/PoliticaPreco.h"

namespace {

const Decimal k100(100);

Decimal sobre(const Decimal &base, const Decimal &perc) { return base * perc / k100; }
// A base of 0 or less answers 0, so an empty purchase value or price never causes a division by
// zero.
Decimal percentualDe(const Decimal &valor, const Decimal &base) { return base > Decimal(0) ? valor / base * k100 : Decimal(0); }

// an IBS/CBS amount on a price: the rate, lowered by its reduction when that is above 0
Decimal tributoReforma(const Decimal &preco, const Decimal &aliq, const Decimal &reducao)
{
    // Price 200, rate 10 and reduction 60 give 20 * (1 - 0.6) = 8.
    Decimal x = sobre(preco, aliq);
    if (reducao > Decimal(0)) x = x * (Decimal(1) - reducao / k100);
    return x;
}

} // namespace

TComposicaoPrecoItem::TComposicaoPrecoItem(TLayoutPrecoItem layout) : Layout(layout)
{
    const QString compra = QStringLiteral("EditVlCompra");
    // A pair keeps the name of its base, not its value, so the handlers read whatever the base
    // holds at that moment.
    auto par = [this](const char *perc, const char *valor, const QString &base) {
        m_pares.push_back({QString::fromLatin1(perc), QString::fromLatin1(valor), base});
    };
    if (layout == TLayoutPrecoItem::Importacao) {
        const QString adu = QStringLiteral("EditVlAduaneiro"), ideal = QStringLiteral("EditPIVl");
        // Freight is taken on the purchase value because the customs value already contains the
        // freight; on the customs value it would depend on itself. IPI and ICMS have bases of
        // their own, which Recalcular computes.
        par("EditPercFreteNFEntrada", "EditVlFreteNFEntrada", compra);
        par("EditPercIPIEntrada", "EditVlIPIEntrada", QStringLiteral("EditBCIPI"));
        for (auto [p, vl] : {std::pair{"EditPercST", "EditVlST"}, {"EditPercOutrasDespEntrada", "EditVlOutrasDespEntrada"},
                             {"EditPercOutrasDespCompra", "EditVlOutrasDespCompra"}, {"EditPercNFDesc", "EditVlNFDesc"},
                             {"EditPercCredICMS", "EditVlCredICMS"}, {"EditPercBenefICMS", "EditVlBenefICMS"},
                             {"EditPercCredPisCofins", "EditVlCredPisCofins"}, {"EditPercSiscomex", "EditVlSiscomex"},
                             {"EditPercMarMerc", "EditVlMarMerc"}, {"EditPercII", "EditVlII"}, {"EditPercImpPis", "EditVlImpPis"},
                             {"EditPercImpCofins", "EditVlImpCofins"}})
            par(p, vl, adu);
        par("EditPercImpICMS", "EditVlImpICMS", QStringLiteral("EditBCICMS"));
        for (auto [p, vl] : {std::pair{"EditPercComissao", "EditVlComissao"}, {"EditPercComercial", "EditVlComercial"},
                             {"EditPercOutrasDespVenda", "EditVlOutrasDespVenda"}, {"EditPercMargemIdeal", "EditVlMargemIdeal"},
                             {"EditPercIBSMun", "EditVlIBSMun"}, {"EditPercIBSUF", "EditVlIBSUF"}, {"EditPercCBS", "EditVlCBS"}})
            par(p, vl, ideal);
        for (auto [p, vl] : {std::pair{"EditPercCredIBSMun", "EditVlCredIBSMun"}, {"EditPercCredIBSUF", "EditVlCredIBSUF"},
                             {"EditPercCredCBS", "EditVlCredCBS"}})
            par(p, vl, compra);
        return;
    }
    for (auto [p, vl] : {std::pair{"EditPercFreteNFEntrada", "EditVlFreteNFEntrada"}, {"EditPercIPIEntrada", "EditVlIPIEntrada"},
                         {"EditPercST", "EditVlST"}, {"EditPercOutrasDespEntrada", "EditVlOutrasDespEntrada"},
                         {"EditPercOutrasDespCompra", "EditVlOutrasDespCompra"}, {"EditPercNFDesc", "EditVlNFDesc"},
                         {"EditPercCredICMS", "EditVlCredICMS"}, {"EditPercBenefICMS", "EditVlBenefICMS"},
                         {"EditPercCredPisCofins", "EditVlCredPisCofins"}})
        par(p, vl, compra);
    const QString ideal = QStringLiteral("EditVlPrecoIdealMG");
    // These two layouts register four sales pairs and no IBS or CBS ones, so parDe finds nothing
    // for edits such as EditPercICMS and they have no exit handler here.
    if (layout == TLayoutPrecoItem::Antigo || layout == TLayoutPrecoItem::Livro) {
        for (auto [p, vl] : {std::pair{"EditPercComissao", "EditVlComissao"}, {"EditPercComercial", "EditVlComercial"},
                             {"EditPercOutrasDespVenda", "EditVlOutrasDespVenda"}, {"EditPercMargemIdeal", "EditVlMargemIdeal"}})
            par(p, vl, ideal);
        return;
    }
    for (auto [p, vl] : {std::pair{"EditPercCredIBSMun", "EditVlCredIBSMun"}, {"EditPercCredIBSUF", "EditVlCredIBSUF"},
                         {"EditPercCredCBS", "EditVlCredCBS"}})
        par(p, vl, compra);
    for (auto [p, vl] : {std::pair{"EditPercComissao", "EditVlComissao"}, {"EditPercFreteSaida", "EditVlFreteSaida"},
                         {"EditPercComercial", "EditVlComercial"}, {"EditPercOutrasDespVenda", "EditVlOutrasDespVenda"},
                         {"EditPercICMS", "EditVlICMS"}, {"EditPercPis", "EditVlPis"}, {"EditPercCofins", "EditVlCofins"},
                         {"EditPercIBSMun", "EditVlIBSMun"}, {"EditPercIBSUF", "EditVlIBSUF"}, {"EditPercCBS", "EditVlCBS"},
                         {"EditPercDespFixa", "EditVlDespFixa"}, {"EditPercMargemIdeal", "EditVlMargemIdeal"}})
        par(p, vl, ideal);
}

// The name decides the precision: the exceptions come first, then a name containing Perc gets 2
// places and the rest get 4. A new edit therefore takes its precision from how it is called,
// unless it is listed here.
int TComposicaoPrecoItem::casas(const QString &e) const
{
    if (Layout == TLayoutPrecoItem::Livro) {
        if (e == QLatin1String("EditPercMargemIdeal")) return 4;
        if (e == QLatin1String("EditPercMarkupIdeal")) return m_casasMarkupLivro;
    }
    if (e == QLatin1String("EditPIPercCustoContabil") || e == QLatin1String("EditPIPercSTVenda") || e == QLatin1String("EditPAPercSTVenda")
        || e == QLatin1String("EditAliqICMS"))
        return 4;
    if (e == QLatin1String("EditBCICMS")) return 2;
    return e.contains(QLatin1String("Perc")) ? 2 : 4;
}

// An edit that was never set reads as 0, and so does a misspelt name: a typing slip in one of the
// many literals shows up as a zero and not as an error.
Decimal TComposicaoPrecoItem::valor(const QString &e) const
{
    auto it = m_v.find(e);
    return it == m_v.end() ? Decimal(0) : it->second;
}

// Rounds on the way in, so a later reader gets the rounded figure: a percentage of 33.3333 is kept
// as 33.33.
void TComposicaoPrecoItem::definir(const QString &e, const Decimal &x) { m_v[e] = x.arredondado(casas(e)); }

QString TComposicaoPrecoItem::texto(const QString &e) const
{
    if (e == QLatin1String("EditBCICMS")) return valor(e).paraTextoBR(2, false);
    return valor(e).paraTextoBR(casas(e));
}

// Stores what was typed without rounding it to casas() and without recalculating; the rest of the
// composition follows only when an exit handler or Recalcular runs.
void TComposicaoPrecoItem::digitar(const QString &e, const QString &t) { m_v[e] = TextoParaValor(t); }

// Either half of a pair finds it. The answer points into m_pares, so it holds only while that list
// is unchanged, and it is null for an edit without a pair.
const TParPercValor *TComposicaoPrecoItem::parDe(const QString &e) const
{
    for (const auto &p : m_pares)
        if (p.perc == e || p.valor == e) return &p;
    return nullptr;
}

void TComposicaoPrecoItem::sairPercentual(const TParPercValor &p)
{
    // The percentage is the known half: 5 on a purchase value of 200 stores 10.
    definir(p.valor, sobre(valor(p.base), valor(p.perc)));
    Recalcular();
}

void TComposicaoPrecoItem::sairValor(const TParPercValor &p)
{
    // The amount is the known half: 10 on a base of 200 stores 5. For a sales line Recalcular then
    // writes the amount again from the rounded percentage, so what was typed can come back
    // slightly changed.
    definir(p.perc, percentualDe(valor(p.valor), valor(p.base)));
    Recalcular();
}

void TComposicaoPrecoItem::alterarValorCompra()
{
    // The percentages stand and the amounts follow the new purchase value: with freight at 5,
    // going from 100 to 200 moves it from 5 to 10. Recalcular waits until all of them are set, so
    // it never sees a mix of old and new amounts.
    const Decimal compra = v("EditVlCompra");
    for (auto [p, vl] : {std::pair{"EditPercFreteNFEntrada", "EditVlFreteNFEntrada"}, {"EditPercIPIEntrada", "EditVlIPIEntrada"},
                         {"EditPercST", "EditVlST"}, {"EditPercOutrasDespEntrada", "EditVlOutrasDespEntrada"},
                         {"EditPercOutrasDespCompra", "EditVlOutrasDespCompra"}, {"EditPercNFDesc", "EditVlNFDesc"},
                         {"EditPercCredICMS", "EditVlCredICMS"}, {"EditPercBenefICMS", "EditVlBenefICMS"},
                         {"EditPercCredPisCofins", "EditVlCredPisCofins"}})
        d(vl, sobre(compra, v(p)));
    Recalcular();
}

void TComposicaoPrecoItem::alterarValorAduaneiro() { alterarValorCompra(); }

// Names the edit that holds the ideal price in this layout; the imported goods layout does not
// fill EditVlPrecoIdealMG.
QString TComposicaoPrecoItem::precoIdealEdit() const
{
    return Layout == TLayoutPrecoItem::Importacao ? QStringLiteral("EditPIVl") : QStringLiteral("EditVlPrecoIdealMG");
}

// Runs from cost to price to the amounts shown on a price. Moving a step needs care: the effective
// ICMS reads the ICMS line, IRPJ and CSLL read the margins, and the net profit reads all of these.
void TComposicaoPrecoItem::Recalcular()
{
    if (Layout == TLayoutPrecoItem::Livro) {
        recalcularLivro(m_abrindoLivro);
        return;
    }
    const bool imp = Layout == TLayoutPrecoItem::Importacao, antigo = Layout == TLayoutPrecoItem::Antigo, atual = Layout == TLayoutPrecoItem::Atual;
    // imported goods: customs value and the import bases first
    if (imp) {
        // The customs value comes first because both tax bases below are built on it.
        d("EditVlAduaneiro", v("EditVlCompra") + v("EditVlFreteNFEntrada"));
        d("EditBCIPI", v("EditVlAduaneiro") + v("EditVlII"));
        const Decimal aliq = v("EditAliqICMS");
        // The ICMS is part of its own base, hence the division: a sum of 820 at 18 gives 820 /
        // 0.82 = 1000, and 18 % of 1000 is the 180 that was added.
        const Decimal soma = v("EditVlAduaneiro") + v("EditVlSiscomex") + v("EditVlII") + v("EditVlIPIEntrada") + v("EditVlImpPis")
                             + v("EditVlImpCofins") + v("EditVlMarMerc");
        // a rate of 100 % or more gives no base
        d("EditBCICMS", aliq < k100 ? (soma / (Decimal(1) - aliq / k100)).arredondado(2) : Decimal(0));
    }
    // 1. cost
    TPoliticaCusto custo(0, 0);
    if (imp) {
        custo.ValorSiscomex = v("EditVlSiscomex");
        custo.ValorMarinhaMercante = v("EditVlMarMerc");
        custo.ValorImpostoImportacao = v("EditVlII");
        custo.ValorPISImportacao = v("EditVlImpPis");
        custo.ValorCOFINSImportacao = v("EditVlImpCofins");
        custo.ValorICMSImportacao = v("EditVlImpICMS");
    }
    // The current layout costs with the final credit that Carregar chose, the others with the
    // plain one. The call also stores both costs in their edits.
    const TCustoEntrada c = calcularCusto(custo, atual ? v("EditFinalVlCredICMS") : v("EditVlCredICMS"), AproveitaCredIPI);
    d("EditPICustoContabil", c.real);

    // 2. price
    TPoliticaPreco p;
    // The current layout reads the cost back from the edit that calcularCusto has just set, while
    // the others use the returned figure directly.
    p.CustoContabil = atual ? v("EditCustoContabil") : c.real;
    p.CustoCompra = c.compra;
    cargasDasEdits(p);
    p.Impostos.AliqIPI = antigo ? v("EditPercIPISaida") : v("EditPIPercIPIVenda");
    // With a flag off the rates are not handed to the policy, and step 6 sets the matching lines
    // to zero, so prices and lines agree.
    if (!antigo && CalcIBS) {
        p.Impostos.AliqIBSMunicipal = v("EditPercIBSMun");
        p.Impostos.PercReducaoIBSMunicipal = v("EditPercCredIBSMun");
        p.Impostos.AliqIBSEstadual = v("EditPercIBSUF");
        p.Impostos.PercReducaoIBSEstadual = v("EditPercCredIBSUF");
    }
    if (!antigo && CalcCBS) {
        p.Impostos.AliqCBS = v("EditPercCBS");
        p.Impostos.PercReducaoCBS = v("EditPercCredCBS");
    }
    p.MargemIdeal = v("EditPercMargemIdeal");
    // Placed after cargasDasEdits so that it has the last word on the future price for imported
    // goods.
    if (imp) p.PrecoFuturo = Decimal(0);

    // 3. results
    const Decimal precoIdeal = p.PrecoIdeal();
    d("EditPercSTP", p.PercentualSTP());
    d("EditPercCMV", p.PercentualCustoComercializacao());
    d("EditPIPercCCom", p.PercentualCustoComercializacao());
    // Imported goods fill only EditPIVl, the older layout only EditVlPrecoIdealMG, and the current
    // one both.
    if (!imp) d("EditVlPrecoIdealMG", precoIdeal);
    if (!antigo) d("EditPIVl", precoIdeal);
    if (antigo) d("EditVlPMZ", p.ValorPMZ());
    d("EditPercMarkupIdeal", p.MarkupIdeal());
    mostrarMargens(p);
    d("EditPAPercMargem", p.MargemAtual());
    d("EditPAVlMargem", p.ValorMargemAtual());
    d("EditPAPercMark", p.MarkupAtual());
    d("EditPAVlMark", p.ValorMarkupAtual());
    // Final as it stands for the older layout; step 10 writes it again for the others, with the ST
    // added.
    d("EditPIVlPrecoFinal", p.PrecoFinalIdeal());
    d("EditPercProv", p.PercentualProvisoes());
    d("EditPIPercProv", p.PercentualProvisoes());
    d("EditPIPercCustoContabil", p.PercentualCustoPrecoIdeal());

    // 4. presentation base
    const Decimal ideal = valor(precoIdealEdit());
    // B is the price the amounts are shown on. Apresentacao 1 means the future price in the older
    // layout but the current price elsewhere; 2 counts in the older layout alone, and other values
    // leave the ideal price.
    Decimal B = ideal;
    if (antigo) {
        if (Apresentacao == 1) B = v("EditVlPrecoFuturo");
        else if (Apresentacao == 2) B = v("EditVlPrecoAtual");
    } else if (Apresentacao == 1) {
        B = v("EditVlPrecoAtual");
    }
    const Decimal atualPreco = v("EditVlPrecoAtual");
    linhasSobre(B, {{"EditPercComissao", "EditVlComissao"}, {"EditPercFreteSaida", "EditVlFreteSaida"},
                    {"EditPercComercial", "EditVlComercial"}, {"EditPercOutrasDespVenda", "EditVlOutrasDespVenda"},
                    {"EditPercICMS", "EditVlICMS"}});
    if (antigo) {
        // 4 (older layout): every load on B, IRPJ and CSLL too
        linhasSobre(B, {{"EditPercIPISaida", "EditVlIPISaida"}, {"EditPercPis", "EditVlPis"}, {"EditPercCofins", "EditVlCofins"},
                        {"EditPercIRPJ", "EditVlIRPJ"}, {"EditPercCSLL", "EditVlCSLL"}, {"EditPercDespFixa", "EditVlDespFixa"},
                        {"EditPercSTP", "EditVlSTP"}, {"EditPercMargemIdeal", "EditVlMargemIdeal"}});
        // Discount and increase go on the current price whatever B is.
        linhasSobre(atualPreco, {{"EditPercDesc", "EditVlDesc"}, {"EditPercAum", "EditVlAum"}});
        marcarAbaixoDoIdeal();
        GraficoSTP = v("EditPercSTP");
        GraficoMargem = v("EditPercMargemIdeal");
        // The cost share is what remains, so the three parts add up to 100: STP 25 and margin 15
        // leave 60.
        GraficoCusto = k100 - GraficoSTP - GraficoMargem;
        return;
    }
    // 5. effective ICMS
    const Decimal efet = v("EditVlICMS") - v("EditFinalVlCredICMS");
    d("EditVlICMSEfet", efet > Decimal(0) ? efet : Decimal(0));
    d("EditVlICMSOrig", sobre(B, v("EditPercICMSOrig")));
    d("EditPercICMSEfet", percentualDe(v("EditVlICMSEfet"), B));
    // 6. further lines
    d("EditVlPis", sobre(B, v("EditPercPis")));
    d("EditVlCofins", sobre(B, v("EditPercCofins")));
    const Decimal compra = v("EditVlCompra");
    // Filled by position with names of one type, so two swapped entries would compile and write to
    // the wrong edits. The order is rate, reduction, amount on B, amount on the purchase value,
    // then percentage and amount at the ideal price and at the current price.
    struct Reforma {
        const char *aliq, *red, *vl, *vlRed, *pi, *piVl, *pa, *paVl;
        bool calcula;
    };
    for (const Reforma &r : {Reforma{"EditPercIBSMun", "EditPercCredIBSMun", "EditVlIBSMun", "EditVlCredIBSMun", "EditPIPercIBSMun",
                                     "EditPIVlIBSMun", "EditPAPercIBSMun", "EditPAVlIBSMun", CalcIBS},
                             Reforma{"EditPercIBSUF", "EditPercCredIBSUF", "EditVlIBSUF", "EditVlCredIBSUF", "EditPIPercIBSUF", "EditPIVlIBSUF",
                                     "EditPAPercIBSUF", "EditPAVlIBSUF", CalcIBS},
                             Reforma{"EditPercCBS", "EditPercCredCBS", "EditVlCBS", "EditVlCredCBS", "EditPIPercCBS", "EditPIVlCBS",
                                     "EditPAPercCBS", "EditPAVlCBS", CalcCBS}}) {
        if (!r.calcula) {
            // Only the six results are cleared; the rate and the reduction stay, so switching the
            // flag on again and recalculating brings the lines back.
            for (const char *e : {r.vl, r.vlRed, r.pi, r.piVl, r.pa, r.paVl}) d(e, Decimal(0));
            continue;
        }
        d(r.vl, sobre(B, v(r.aliq)));
        // The reduction percentage is used twice. With purchase value 100, B and ideal price 200,
        // rate 10 and reduction 60, the line on B is 20, this one is 60, and the amount at the
        // ideal price is 8.
        d(r.vlRed, sobre(compra, v(r.red)));
        d(r.pi, v(r.aliq));
        d(r.pa, v(r.aliq));
        d(r.piVl, tributoReforma(ideal, v(r.aliq), v(r.red)));
        d(r.paVl, tributoReforma(atualPreco, v(r.aliq), v(r.red)));
    }
    d("EditVlDespFixa", sobre(B, v("EditPercDespFixa")));
    // Uses the percentage stored in step 3, so the amount always belongs to the STP of this same
    // run.
    d("EditVlSTP", sobre(B, v("EditPercSTP")));
    d("EditVlCMV", sobre(B, v("EditPercCMV")));
    d("EditVlMargemIdeal", sobre(B, v("EditPercMargemIdeal")));
    // The IPI of the sale is shown at the ideal and current prices side by side, so it does not
    // follow B.
    d("EditPIVlIPIVenda", sobre(ideal, v("EditPIPercIPIVenda")));
    d("EditPAVlIPIVenda", sobre(atualPreco, v("EditPAPercIPIVenda")));
    // 7. IRPJ and CSLL: on the margin under regime 1, on the price otherwise
    const Decimal baseIdeal = RegimeTributario == 1 ? v("EditVlMargemIdeal") : ideal;
    const Decimal baseAtual = RegimeTributario == 1 ? v("EditPAVlMargem") : atualPreco;
    d("EditVlIRPJ", sobre(baseIdeal, v("EditPercIRPJ")));
    d("EditVlCSLL", sobre(baseIdeal, v("EditPercCSLL")));
    d("EditVlIRPJAtual", sobre(baseAtual, v("EditPercIRPJAtual")));
    d("EditVlCSLLAtual", sobre(baseAtual, v("EditPercCSLLAtual")));
    // 8. summary
    if (Apresentacao == 1) {
        d("EditPICMV", p.ValorComercializacaoAtual());
        d("EditPIPMZ", p.ValorPMZAtual());
    } else {
        d("EditPICMV", p.ValorComercializacaoIdeal());
        d("EditPIPMZ", p.ValorPMZ());
    }
    d("EditPIVlCCom", sobre(B, v("EditPIPercCCom")));
    d("EditPIVlProv", sobre(B, v("EditPIPercProv")));
    d("EditVlProv", sobre(B, v("EditPercProv")));
    // 9. ST on the sale (current layout)
    Decimal stIdeal, stAtual;
    if (atual) {
        // ST may be unset, and then default pairs go to the edits. The first of each pair is the
        // amount, which also enters the final price below, and the second the percentage.
        const auto si = ST ? ST(ideal) : std::pair<Decimal, Decimal>{};
        const auto sa = ST ? ST(atualPreco) : std::pair<Decimal, Decimal>{};
        d("EditPIVlSTVenda", si.first);
        d("EditPIPercSTVenda", si.second);
        d("EditPAVlSTVenda", sa.first);
        d("EditPAPercSTVenda", sa.second);
        stIdeal = v("EditPIVlSTVenda");
        stAtual = v("EditPAVlSTVenda");
    }
    // 10. final prices
    d("EditPIVlPrecoFinal", p.PrecoFinalIdeal() + stIdeal);
    d("EditPAVlPrecoFinal", p.PrecoFinalAtual() + stAtual);
    // 11. flexible
    linhasSobre(atualPreco, {{"EditPercDesc", "EditVlDesc"}, {"EditPercAum", "EditVlAum"}});
    // 12. net profit
    d("EditVlMargemFinalIdeal", v("EditVlMargemIdeal") - v("EditVlIRPJ") - v("EditVlCSLL"));
    d("EditPAVlMargemFinal", p.ValorMargemAtual() - v("EditVlIRPJAtual") - v("EditVlCSLLAtual"));
    // The profit is compared with the price after IRPJ and CSLL: margin 15 less 2.25 and 1.35
    // leaves 11.4, and on 100 - 3.6 = 96.4 that is 11.83 %.
    d("EditPercMargemFinalIdeal", percentualDe(v("EditVlMargemFinalIdeal"), v("EditPIVl") - v("EditVlIRPJ") - v("EditVlCSLL")));
    d("EditPAPercMargemFinal", percentualDe(v("EditPAVlMargemFinal"), atualPreco - v("EditVlIRPJAtual") - v("EditVlCSLLAtual")));
    // 13. colours
    Vermelhos.clear();
    auto abaixo = [this](const char *e, const char *ref) {
        // The comparison is strict, so a value equal to its reference is not marked.
        if (v(ref) > v(e)) Vermelhos.insert(QString::fromLatin1(e));
    };
    if (imp) {
        abaixo("EditPAPercMargem", "EditPercMargemIdeal");
        abaixo("EditPAPercMark", "EditPercMarkupIdeal");
        abaixo("EditVlPrecoAtual", "EditPIVl");
    } else {
        // The marks were cleared above, so the shared routine is told not to do it again.
        marcarAbaixoDoIdeal(false);
    }
}

// Works in stages: stored amounts, choice of the final ICMS credit, loads and margin, a starting
// ideal price, and last the exit handlers that derive the missing half of each pair. The handlers
// need their bases present, so they cannot move up.
void TComposicaoPrecoItem::Carregar(const TLinhaPrecificacao &l)
{
    if (Layout == TLayoutPrecoItem::Livro) {
        carregarLivro(l);
        return;
    }
    const bool imp = Layout == TLayoutPrecoItem::Importacao, antigo = Layout == TLayoutPrecoItem::Antigo;
    if (imp) {
        d("EditBCIPI", l.estvlnfultentr + l.estvliiultentr);
        d("EditAliqICMS", l.estperccredicmsultentr);
        d("EditVlSiscomex", l.estvlsiscomexultentr);
        d("EditVlMarMerc", l.estvlmarmercultentr);
        d("EditVlII", l.estvliiultentr);
        d("EditVlImpPis", l.estvlcredpisultentr);
        d("EditVlImpCofins", l.estvlcredcofinsultentr);
        d("EditVlImpICMS", l.estvlicmsultentr);
    }
    carregarEntrada(l);
    // Only an S switches a credit on; an empty flag leaves it off.
    AproveitaCredICMS = l.estaprovcredicms == QLatin1String("S");
    AproveitaCredPisCofins = l.empaprovcredpiscofins == QLatin1String("S");
    AproveitaCredIPI = l.estaprovcredipi == QLatin1String("S");
    if (antigo) {
        d("EditVlCredICMS", l.estvlcredicmsultentr);
        d("EditPercCredICMS", l.estperccredicmsultentr);
    } else {
        // Written straight into the map with 2 places, because casas() would give this edit 4.
        m_v[QStringLiteral("EditVlCredICMS")] = l.estvlcredicmsultentr.arredondado(2);
        d("EditPercCredICMS", l.perccredicmsefet);
    }
    d("EditVlCredIPI", l.estvlcredipiultentr);
    d("EditPercCredIPI", l.estperccredipiultentr);
    d("EditPercBenefICMS", l.gtperccredicmsbenef);
    // the benefit's exit handler: its amount on the purchase value
    d("EditVlBenefICMS", sobre(v("EditVlCompra"), v("EditPercBenefICMS")));
    // The final credit is the benefit whenever it is above 0: a purchase value of 200 with a
    // benefit of 6 gives 12, and that wins over the row's credits. Without a benefit the older
    // layout takes the row's stored credit and the others the effective one.
    if (v("EditVlBenefICMS") > Decimal(0)) {
        d("EditFinalPercCredICMS", v("EditPercBenefICMS"));
        d("EditFinalVlCredICMS", v("EditVlBenefICMS"));
        d("EditFinalPercCredICMSEfet", l.perccredicmsefet);
        d("EditFinalVlCredICMSEfet", l.vlcredicmsefet);
    } else if (antigo) {
        d("EditFinalPercCredICMS", v("EditPercCredICMS"));
        d("EditFinalVlCredICMS", v("EditVlCredICMS"));
    } else {
        d("EditFinalPercCredICMS", l.perccredicmsefet);
        d("EditFinalVlCredICMS", l.vlcredicmsefet);
        d("EditFinalPercCredICMSEfet", l.estperccredicmsultentr);
        d("EditFinalVlCredICMSEfet", l.estvlcredicmsultentr);
    }
    carregarCargas(l);
    if (Layout == TLayoutPrecoItem::Atual) d("EditPercICMSOrig", l.gtaliqefetorig);
    if (!antigo) {
        d("EditPIPercIPIVenda", l.estaliqipi);
        d("EditPAPercIPIVenda", l.estaliqipi);
        d("EditPercIBSMun", l.gtibsaliqmun);
        d("EditPercCredIBSMun", l.gtibspercredmun);
        d("EditPercIBSUF", l.gtibsaliquf);
        d("EditPercCredIBSUF", l.gtibspercreduf);
        d("EditPercCBS", l.gtcbsaliq);
        d("EditPercCredCBS", l.gtcbspercred);
        d("EditPercIRPJAtual", l.emppercirpj);
        d("EditPercCSLLAtual", l.empperccsll);
    }
    d("EditPercDespFixa", l.emppercdespfixa);
    d("EditPercMargemIdeal", l.precomargideal);
    // The grid's calculation gives the ideal price to start from; the recalculation inside the
    // first exit handler then replaces it with the one from this composition.
    const TCalculoLinha c = CalcularLinhaPrecificacao(l);
    d(imp ? "EditPIVl" : "EditVlPrecoIdealMG", c.vlvendaideal);
    if (!imp) d("EditVlPrecoFuturo", l.precovlvendafuturo);
    // the initial exit handlers: entry percentages from the stored amounts, the sales amounts
    // from their percentages on the ideal price
    sairDasEdits({"EditVlFreteNFEntrada", "EditVlIPIEntrada", "EditVlST", "EditVlOutrasDespEntrada", "EditVlOutrasDespCompra", "EditVlNFDesc"},
                 true);
    sairDasEdits({"EditPercComissao", "EditPercComercial", "EditPercMargemIdeal", "EditPercOutrasDespVenda"}, false);
    // Must follow the calls above: their recalculations have filled the customs value and the ICMS
    // base, and on a base still at 0 these percentages would come out as 0.
    if (imp) sairDasEdits({"EditVlSiscomex", "EditVlMarMerc", "EditVlII", "EditVlImpPis", "EditVlImpCofins", "EditVlImpICMS"}, true);
    Recalcular();
}

void TComposicaoPrecoItem::Devolver(TLinhaPrecificacao &l) const
{
    if (Layout == TLayoutPrecoItem::Livro) {
        devolverLivro(l);
        return;
    }
    const auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    const Decimal futuro = l.precovlvendafuturo;   // imported goods have no future price to give back
    devolverComum(l);
    l.empaprovcredpiscofins = sn(AproveitaCredPisCofins);
    l.estaprovcredipi = sn(AproveitaCredIPI);
    l.estvlcredipiultentr = v("EditVlCredIPI");
    l.estperccredipiultentr = v("EditPercCredIPI");
    // Puts back the price that devolverComum has just overwritten from EditVlPrecoFuturo, an edit
    // Carregar does not load for this layout.
    if (Layout == TLayoutPrecoItem::Importacao) l.precovlvendafuturo = futuro;
}

// ---- the pieces every layout shares

TComposicaoPrecoItem::TCustoEntrada TComposicaoPrecoItem::calcularCusto(TPoliticaCusto &custo, const Decimal &credICMS, bool aproveitaIPI)
{
    // The policy may arrive with import charges already set; this adds the remaining inputs, and
    // the two costs are read only after the last of them.
    valoresEntrada(custo);
    custo.DefinirCreditoICMS(credICMS);
    // The benefit goes in as the effective credit, beside the ordinary one and not in its place.
    custo.DefinirCreditoICMSEfetivo(v("EditVlBenefICMS"));
    custo.DefinirCreditoPISCOFINS(v("EditVlCredPisCofins"));
    custo.DefinirCreditoIPI(v("EditVlCredIPI"));
    custo.DefinirAproveitaCreditoICMS(AproveitaCredICMS);
    custo.DefinirAproveitaCreditoPISCOFINS(AproveitaCredPisCofins);
    custo.DefinirAproveitaCreditoIPI(aproveitaIPI);
    const TCustoEntrada c{custo.CustoCompra(), custo.CustoReal()};
    d("EditCustoCompra", c.compra);
    d("EditCustoContabil", c.real);
    return c;
}

// Writes the amounts only, from percentages that must already be stored; the percentages
// themselves stay untouched.
void TComposicaoPrecoItem::linhasSobre(const Decimal &B, std::initializer_list<std::pair<const char *, const char *>> pares)
{
    for (const auto &[perc, vl] : pares) d(vl, sobre(B, v(perc)));
}

void TComposicaoPrecoItem::carregarCargas(const TLinhaPrecificacao &l)
{
    d("EditVlCredPisCofins", l.estvlcredpiscofinsultentr);
    d("EditPercCredPisCofins", l.estperccredpiscofinsultentr);
    // calcularCusto writes this edit too, so in Carregar the stored cost lasts only until the
    // first recalculation.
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
    d("EditVlPrecoAtual", l.precovlvendaatual);
    d("EditPercDesc", l.precodesc);
    d("EditPercAum", l.precoaum);
}

// The flag says which half is known: true derives the percentage from the amount, false the amount
// from the percentage. An edit without a pair in this layout is passed over. Each one found
// triggers a full Recalcular, so the next handler works on bases that are up to date.
void TComposicaoPrecoItem::sairDasEdits(std::initializer_list<const char *> edits, bool valor)
{
    for (const char *e : edits)
        if (const TParPercValor *p = parDe(QString::fromLatin1(e))) valor ? sairValor(*p) : sairPercentual(*p);
}

void TComposicaoPrecoItem::valoresEntrada(TPoliticaCusto &custo) const
{
    custo.ValorItem = v("EditVlCompra");
    custo.ValorFrete = v("EditVlFreteNFEntrada");
    custo.ValorIPI = v("EditVlIPIEntrada");
    custo.ValorST = v("EditVlST");
    custo.ValorOutrasDespesas = v("EditVlOutrasDespEntrada");
    custo.ValorOutrasDespesasFornecedor = v("EditVlOutrasDespCompra");
    custo.ValorDesconto = v("EditVlNFDesc");
}

void TComposicaoPrecoItem::marcarAbaixoDoIdeal(bool limpar)
{
    // A caller that has already cleared the set, or wants to keep its marks, passes false.
    if (limpar) Vermelhos.clear();
    auto abaixo = [this](const char *e, const char *ref) {
        if (v(ref) > v(e)) Vermelhos.insert(QString::fromLatin1(e));
    };
    abaixo("EditPercMargemFuturo", "EditPercMargemIdeal");
    abaixo("EditPercMargemAtual", "EditPercMargemIdeal");
    abaixo("EditPercMarkupFuturo", "EditPercMarkupIdeal");
    abaixo("EditPercMarkupAtual", "EditPercMarkupIdeal");
    abaixo("EditVlPrecoFuturo", "EditVlPrecoIdealMG");
    abaixo("EditVlPrecoAtual", "EditVlPrecoIdealMG");
}

void TComposicaoPrecoItem::carregarEntrada(const TLinhaPrecificacao &l)
{
    d("EditVlCompra", l.estvlnfultentr);
    d("EditVlFreteNFEntrada", l.estvlfreteultentr);
    d("EditVlIPIEntrada", l.estvlipiultentr);
    d("EditVlST", l.estvlstultentr);
    d("EditVlOutrasDespEntrada", l.estvloutrosultentr);
    d("EditVlOutrasDespCompra", l.estvloutrosdespfornultentr);
    d("EditVlNFDesc", l.estvldescultentr);
    // Anything but N counts as yes, so an empty flag switches these on, the reverse of the credit
    // flags in Carregar, which need an S.
    PercFrete = l.chkGravaPercFrete != QLatin1String("N");
    PercIPI = l.chkGravaPercIPI != QLatin1String("N");
    PercST = l.chkGravaPercST != QLatin1String("N");
    PercOutrasDesp = l.chkGravaPercOutrasDesp != QLatin1String("N");
    PercOutrasDespForn = l.chkGravaPercOutrasDespForn != QLatin1String("N");
    d("EditCustoCompra", l.estcustocompra);
}

void TComposicaoPrecoItem::devolverComum(TLinhaPrecificacao &l) const
{
    // The row gets back a plain S or N: a percentage flag that came in empty was read as yes and
    // returns as S.
    const auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    l.estvlnfultentr = v("EditVlCompra");
    l.estaprovcredicms = sn(AproveitaCredICMS);
    l.estvlfreteultentr = v("EditVlFreteNFEntrada");
    l.estvlipiultentr = v("EditVlIPIEntrada");
    l.estvlstultentr = v("EditVlST");
    l.estvloutrosultentr = v("EditVlOutrasDespEntrada");
    l.estvloutrosdespfornultentr = v("EditVlOutrasDespCompra");
    l.estvldescultentr = v("EditVlNFDesc");
    // The costs go back as the last recalculation left them, so a changed edit has to pass through
    // its exit handler before the row is filled.
    l.estcustocompra = v("EditCustoCompra");
    l.estvlcredicmsultentr = v("EditVlCredICMS");
    l.estperccredicmsultentr = v("EditPercCredICMS");
    l.estvlcredpiscofinsultentr = v("EditVlCredPisCofins");
    l.estperccredpiscofinsultentr = v("EditPercCredPisCofins");
    l.estcustoreal = v("EditCustoContabil");
    l.precoperccom = v("EditPercComissao");
    l.precoperccomercial = v("EditPercComercial");
    l.precopercoutrasdespvenda = v("EditPercOutrasDespVenda");
    l.precomargideal = v("EditPercMargemIdeal");
    l.precovlvendafuturo = v("EditVlPrecoFuturo");
    l.precovlvendaatual = v("EditVlPrecoAtual");
    // Goes to the price's own field, while Carregar reads this percentage from emppercdespfixa; a
    // value changed here does not alter the field it was loaded from.
    l.precopercdespfixa = v("EditPercDespFixa");
    l.precodesc = v("EditPercDesc");
    l.precoaum = v("EditPercAum");
    l.chkGravaPercFrete = sn(PercFrete);
    l.chkGravaPercIPI = sn(PercIPI);
    l.chkGravaPercST = sn(PercST);
    l.chkGravaPercOutrasDesp = sn(PercOutrasDesp);
    l.chkGravaPercOutrasDespForn = sn(PercOutrasDespForn);
}
