// The computation of the item pricing dialogs, figure by figure as the dialogs show them: a pair
// recomputed from the side typed, IBS off, ST at the ideal and the current price, IRPJ/CSLL by
// the tax regime, the older layout's bar and the customs value and ICMS import base of the
// imported goods layout (hand computed).
#include "pricing/formation/ComposicaoPrecoItem.h"

#include <gtest/gtest.h>

namespace {

Decimal Dc(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// purchase 100 with a used ICMS credit of 12: cost 88; loads 5 + 18 + 1,65 + 7,6 + 5 = 37,25;
// margin 20: ideal price 88 / (1 - 0,5725) = 205,8480
TComposicaoPrecoItem atual(int regime = 3)
{
    TComposicaoPrecoItem c(TLayoutPrecoItem::Atual);
    c.RegimeTributario = regime;
    for (auto [e, v] : {std::pair{"EditVlCompra", "100"}, {"EditFinalVlCredICMS", "12"}, {"EditPercComissao", "5"}, {"EditPercICMS", "18"},
                        {"EditPercPis", "1.65"}, {"EditPercCofins", "7.6"}, {"EditPercDespFixa", "5"}, {"EditPercMargemIdeal", "20"},
                        {"EditVlPrecoAtual", "200"}, {"EditPercIRPJ", "15"}, {"EditPercCSLL", "9"}, {"EditPercIRPJAtual", "15"},
                        {"EditPercCSLLAtual", "9"}, {"EditPercIBSMun", "1"}})
        c.definir(QString::fromLatin1(e), Dc(v));
    c.AproveitaCredPisCofins = false;
    return c;
}

TEST(ComposicaoPrecoItemTest, PrecoIdealEResultados)
{
    TComposicaoPrecoItem c = atual();
    c.ST = [](const Decimal &preco) { return std::pair{preco > Decimal(201) ? Dc("3") : Dc("2.5"), Dc("10")}; };
    c.Recalcular();
    const struct {
        const char *edit, *texto;
    } casos[] = {
        {"EditCustoContabil", "88,0000"}, {"EditPercSTP", "37,25"}, {"EditVlPrecoIdealMG", "205,8480"}, {"EditPIVl", "205,8480"},
        {"EditPIPMZ", "164,6784"},        {"EditVlMargemIdeal", "41,1696"}, {"EditVlIBSMun", "2,0585"}, {"EditPIVlIBSMun", "2,0585"},
        // regime 3: IRPJ and CSLL on the price
        {"EditVlIRPJ", "30,8772"}, {"EditVlCSLL", "18,5263"},
        // ST at the ideal (above 201) and at the current price (200)
        {"EditPIVlSTVenda", "3,0000"}, {"EditPAVlSTVenda", "2,5000"}, {"EditPIPercSTVenda", "10,0000"},
        // final: 88 / 0,4275 (unrounded) + IBS 2,05848 + ST 3; current: 200 + 2 + 2,5
        {"EditPIVlPrecoFinal", "210,9064"}, {"EditPAVlPrecoFinal", "204,5000"},
    };
    for (const auto &k : casos) EXPECT_EQ(c.texto(QString::fromLatin1(k.edit)), QString::fromUtf8(k.texto)) << k.edit;
    EXPECT_TRUE(c.Vermelhos.count(QStringLiteral("EditVlPrecoAtual")));   // 200 below 205,8480

    // without IBS: no IBS amount anywhere and none in the final price
    c.CalcIBS = false;
    c.Recalcular();
    for (const char *e : {"EditVlIBSMun", "EditPIVlIBSMun", "EditPAVlIBSMun"}) EXPECT_EQ(c.texto(QString::fromLatin1(e)), QStringLiteral("0,0000")) << e;
    EXPECT_EQ(c.texto(QStringLiteral("EditPIPercIBSMun")), QStringLiteral("0,00"));
    EXPECT_EQ(c.texto(QStringLiteral("EditPIVlPrecoFinal")), QStringLiteral("208,8480"));
}

TEST(ComposicaoPrecoItemTest, IRPJCSLLSobreAMargemNoRegime1)
{
    TComposicaoPrecoItem c = atual(1);
    c.Recalcular();
    // on the ideal margin 41,1696: IRPJ 6,1754, CSLL 3,7053; net 31,2889
    EXPECT_EQ(c.texto(QStringLiteral("EditVlIRPJ")), QStringLiteral("6,1754"));
    EXPECT_EQ(c.texto(QStringLiteral("EditVlCSLL")), QStringLiteral("3,7053"));
    EXPECT_EQ(c.texto(QStringLiteral("EditVlMargemFinalIdeal")), QStringLiteral("31,2889"));
    // net percentage: 31,2889 / (205,848 - 6,1754 - 3,7053) x 100 = 15,97
    EXPECT_EQ(c.texto(QStringLiteral("EditPercMargemFinalIdeal")), QStringLiteral("15,97"));
}

TEST(ComposicaoPrecoItemTest, ParRecalculadoPeloLadoDigitado)
{
    TComposicaoPrecoItem c = atual();
    const TParPercValor *frete = c.parDe(QStringLiteral("EditPercFreteNFEntrada"));
    ASSERT_NE(frete, nullptr);
    EXPECT_EQ(frete->base, QStringLiteral("EditVlCompra"));
    c.digitar(QStringLiteral("EditPercFreteNFEntrada"), QStringLiteral("10"));
    c.sairPercentual(*frete);
    EXPECT_EQ(c.texto(QStringLiteral("EditVlFreteNFEntrada")), QStringLiteral("10,0000"));
    EXPECT_EQ(c.texto(QStringLiteral("EditCustoCompra")), QStringLiteral("110,0000"));
    c.digitar(QStringLiteral("EditVlFreteNFEntrada"), QStringLiteral("12,5"));
    c.sairValor(*frete);
    EXPECT_EQ(c.texto(QStringLiteral("EditPercFreteNFEntrada")), QStringLiteral("12,50"));
    // the purchase value changed: the amount again from its percentage
    c.digitar(QStringLiteral("EditVlCompra"), QStringLiteral("200"));
    c.alterarValorCompra();
    EXPECT_EQ(c.texto(QStringLiteral("EditVlFreteNFEntrada")), QStringLiteral("25,0000"));
    // a base of 0: the percentage shows 0
    c.digitar(QStringLiteral("EditVlCompra"), QStringLiteral("0"));
    c.digitar(QStringLiteral("EditVlFreteNFEntrada"), QStringLiteral("3"));
    c.sairValor(*frete);
    EXPECT_EQ(c.texto(QStringLiteral("EditPercFreteNFEntrada")), QStringLiteral("0,00"));
}

TEST(ComposicaoPrecoItemTest, LinhaDevolvidaAoPreco)
{
    TLinhaPrecificacao l;
    l.estvlnfultentr = Dc("240");
    l.estvlfreteultentr = Dc("12");
    l.estaprovcredicms = QStringLiteral("S");
    l.empaprovcredpiscofins = QStringLiteral("S");
    l.chkGravaPercFrete = QStringLiteral("N");
    l.precomargideal = Dc("20");
    l.precovlvendafuturo = Dc("10");
    l.precovlvendaatual = Dc("9");
    l.gtaliqefet = Dc("18");
    l.emppercdespfixa = Dc("5");
    TComposicaoPrecoItem c(TLayoutPrecoItem::Atual);
    c.Carregar(l);
    // the entry percentage derived from the stored amount
    EXPECT_EQ(c.texto(QStringLiteral("EditPercFreteNFEntrada")), QStringLiteral("5,00"));
    EXPECT_FALSE(c.PercFrete);
    c.digitar(QStringLiteral("EditVlPrecoAtual"), QStringLiteral("9,5"));
    c.Recalcular();
    TLinhaPrecificacao volta = l;
    c.Devolver(volta);
    EXPECT_EQ(volta.precovlvendaatual, Dc("9.5"));
    EXPECT_EQ(volta.estvlfreteultentr, Dc("12"));
    EXPECT_EQ(volta.estcustocompra, Dc("252"));
    EXPECT_EQ(volta.chkGravaPercFrete, QStringLiteral("N"));
    EXPECT_EQ(volta.precopercdespfixa, Dc("5"));
    EXPECT_EQ(volta.precovlvendafuturo, Dc("10"));
}

TEST(ComposicaoPrecoItemTest, BarraDoLayoutAntigo)
{
    TComposicaoPrecoItem c(TLayoutPrecoItem::Antigo);
    for (auto [e, v] : {std::pair{"EditVlCompra", "100"}, {"EditVlCredICMS", "12"}, {"EditPercComissao", "5"}, {"EditPercICMS", "18"},
                        {"EditPercPis", "1.65"}, {"EditPercCofins", "7.6"}, {"EditPercDespFixa", "5"}, {"EditPercMargemIdeal", "20"},
                        {"EditVlPrecoFuturo", "210"}, {"EditPercIRPJ", "15"}})
        c.definir(QString::fromLatin1(e), Dc(v));
    c.AproveitaCredPisCofins = false;
    c.Apresentacao = 1; // on the future price
    c.Recalcular();
    EXPECT_EQ(c.GraficoSTP, Dc("37.25"));
    EXPECT_EQ(c.GraficoMargem, Dc("20"));
    EXPECT_EQ(c.GraficoCusto, Dc("42.75"));
    EXPECT_EQ(c.texto(QStringLiteral("EditVlPMZ")), QStringLiteral("164,6784"));
    EXPECT_EQ(c.texto(QStringLiteral("EditVlComissao")), QStringLiteral("10,5000"));   // 5 % of 210
    EXPECT_EQ(c.texto(QStringLiteral("EditVlIRPJ")), QStringLiteral("31,5000"));       // always on the base
    // a future price of 0 shows every amount as 0
    c.definir(QStringLiteral("EditVlPrecoFuturo"), Decimal(0));
    c.Recalcular();
    EXPECT_EQ(c.texto(QStringLiteral("EditVlSTP")), QStringLiteral("0,0000"));
}

TEST(ComposicaoPrecoItemTest, ValorAduaneiroEBaseDoICMSDeImportacao)
{
    TComposicaoPrecoItem c(TLayoutPrecoItem::Importacao);
    for (auto [e, v] : {std::pair{"EditVlCompra", "100"}, {"EditVlFreteNFEntrada", "10"}, {"EditVlII", "20"}, {"EditAliqICMS", "18"},
                        {"EditVlSiscomex", "5"}, {"EditVlIPIEntrada", "13"}, {"EditVlImpPis", "2"}, {"EditVlImpCofins", "9"},
                        {"EditVlMarMerc", "1"}, {"EditVlImpICMS", "35.12"}, {"EditPercMargemIdeal", "20"}})
        c.definir(QString::fromLatin1(e), Dc(v));
    c.AproveitaCredICMS = c.AproveitaCredPisCofins = c.AproveitaCredIPI = false;
    c.Recalcular();
    EXPECT_EQ(c.texto(QStringLiteral("EditVlAduaneiro")), QStringLiteral("110,0000"));
    EXPECT_EQ(c.texto(QStringLiteral("EditBCIPI")), QStringLiteral("130,0000"));
    // (110 + 5 + 20 + 13 + 2 + 9 + 1) / 0,82 = 195,12
    EXPECT_EQ(c.texto(QStringLiteral("EditBCICMS")), QStringLiteral("195,12"));
    // the import charges enter the purchase cost: 100 + 10 + 13 + 5 + 1 + 20 + 2 + 9 + 35,12
    EXPECT_EQ(c.texto(QStringLiteral("EditCustoCompra")), QStringLiteral("195,1200"));
    // the import ICMS percentage on its base
    const TParPercValor *icms = c.parDe(QStringLiteral("EditVlImpICMS"));
    ASSERT_NE(icms, nullptr);
    c.sairValor(*icms);
    EXPECT_EQ(c.texto(QStringLiteral("EditPercImpICMS")), QStringLiteral("18,00"));
}

} // namespace
