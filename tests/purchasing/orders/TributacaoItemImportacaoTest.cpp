// The taxes of an item typed in the import entry's panel: the last entry of the same product,
// packaging, supplier and operation kind (the newest live one) scaled to the value typed, the
// product's PIS/COFINS rule, and the recomputations when a tax field is left.
#include "purchasing/orders/importacao/TributacaoItemImportacao.h"

#include "framework/db/ConsultasSQL.h"
#include "support/BancoTeste.h"

namespace {

// Seeds one company, two suppliers and one product in two packagings, with five notes that each
// carry one item of that product. The notes differ in age, status, supplier or operation, so a
// lookup that picks the wrong one returns a CFOP other than 3102.
class TributacaoItemImportacaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The statements run in order, parents before the rows that carry their codes: partner,
        // company, product, packaging, operation, note, item. They have no conflict clause, so
        // these codes must be free when a test starts. The five items come from one template of
        // value 1000 and differ only in note, supplier, CFOP and ICMS base.
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (2815, 'IMPORTADORA TRIBUTOS'), (2816, 'EXPORTADOR UM'), (2817, 'EXPORTADOR DOIS')",
                 "insert into emp (empparcod, empregtribcod) values (2815, 3)",
                 "insert into forn (forparcod) values (2816), (2817)",
                 "insert into pro (procod, prodes) values (28150, 'VALVULA')",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvedispentr) values (28150, 28150, 'UNIDADE', 'UN', 1, 'S'), "
                 "(28151, 28150, 'CAIXA', 'CX', 10, 'S')",
                 "insert into est (estempparcod, estprocod, estcstpiscofinscod) values (2815, 28150, '01')",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcv, opnfsit, opnfpiscofins, opnfpis_cst, opnfpis, opnfcofins) "
                 "values (28150, 'IMPORTACAO', 'GC', 'E', 'IM', 'S', 'A', 'N', null, 0, 0), "
                 "(28151, 'IMPORTACAO PIS PROPRIO', 'GC', 'E', 'IM', 'S', 'A', 'S', '73', 2.10, 9.65), "
                 "(28152, 'IMPORTACAO GERENCIAL', 'G', 'E', 'IM', 'S', 'A', 'N', null, 0, 0)",
                 // the entries of the product: the newest live one of the same kind is read
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi) values "
                 "(281501, 2815, 2816, 1, '1', 'SA', 28150, current_date - 30), "
                 "(281502, 2815, 2816, 2, '1', 'SA', 28150, current_date - 10), "
                 "(281503, 2815, 2816, 3, '1', 'EX', 28150, current_date - 1), "
                 "(281504, 2815, 2817, 4, '1', 'SA', 28150, current_date - 1), "
                 "(281505, 2815, 2816, 5, '1', 'SA', 28152, current_date - 1)",
                 "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfivl, nficfopcod, nficstcod, "
                 "nficsosncod, nficstipicod, nficstpiscofinscod, nfialiqicms, nfibcicms, nfialiqcredsn, nfialiqipi, nfialiqpis, nfialiqcofins, "
                 "nfibcpis, nfibccofins, nfivlisento, nfivloutrasdesp, nfiimpdecimportnum) "
                 "select c, 2815, p, 1, 28150, 28150, 10, 1000, cf, '100', null, '49', '50', 12, b, 0, 5, 1.65, 7.60, 800, 900, 50, 33.33, 'DI' "
                 "from (values (281501, 2816, 3101, 1000), (281502, 2816, 3102, 1200), (281503, 2816, 3949, 1000), (281504, 2817, 3949, 1000), "
                 "(281505, 2816, 3949, 1000)) v (c, p, cf, b)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
};

TEST_F(TributacaoItemImportacaoTest, UltimaEntradaDaMesmaEspecieEmPercentuaisDoValor)
{
    // The arguments are operation status, operation type, product, packaging, supplier and
    // company. Notes 281501 and 281502 both match them, and the one 10 days old wins over the one
    // 30 days old.
    const auto u = LerUltimaEntradaImp(QStringLiteral("GC"), QStringLiteral("IM"), 28150, 28150, 2816, 2815);
    // This check has to be fatal, because the lines below dereference the optional.
    ASSERT_TRUE(u);
    // the newest live entry of that supplier and operation kind: not the excluded one, not
    // the other supplier's, not the managerial operation's
    EXPECT_EQ(u->CFOP, 3102);
    EXPECT_EQ(u->CST, QStringLiteral("100"));
    EXPECT_EQ(u->CSTIPI, QStringLiteral("49"));
    // Each percentage is an amount of the old item over its value of 1000, and the quantity of 10
    // does not enter: a base of 1200 gives 120, 800 gives 80, 900 gives 90 and an exempt amount of
    // 50 gives 5.
    EXPECT_EQ(u->PercBC, Decimal(120));
    EXPECT_EQ(u->PercBCPis, Decimal(80));
    EXPECT_EQ(u->PercBCCofins, Decimal(90));
    EXPECT_EQ(u->PercIsento, Decimal(5));
    // 33.33 over 1000 is 3.333 per cent. The expected value is built from text, so no binary
    // fraction enters the comparison.
    EXPECT_EQ(u->PercOutrasDesp.arredondado(3), Decimal::deTexto(u"3.333"));
    // another packaging, or a kind with no entry: none
    EXPECT_FALSE(LerUltimaEntradaImp(QStringLiteral("GC"), QStringLiteral("IM"), 28150, 28151, 2816, 2815));
    // No operation inserted by this fixture has status C, so there is no note to read.
    EXPECT_FALSE(LerUltimaEntradaImp(QStringLiteral("C"), QStringLiteral("IM"), 28150, 28150, 2816, 2815));
}

TEST_F(TributacaoItemImportacaoTest, PisCofinsDaOperacaoOuDoProduto)
{
    // the product's code "01" in the company's regime (lucro real): purchase CST 50, 1,65 and 7,60
    const TPisCofinsImp produto = LerPisCofinsImp(28150, 2815, 28150);
    // Operation 28150 has opnfpiscofins 'N', so its own zero rates are passed over and the code in
    // the product's stock row decides.
    EXPECT_EQ(produto.CST, QStringLiteral("50"));
    EXPECT_EQ(produto.AliqPis, Decimal::deTexto(u"1.65"));
    EXPECT_EQ(produto.AliqCofins, Decimal::deTexto(u"7.6"));
    // the operation that imposes its own
    const TPisCofinsImp operacao = LerPisCofinsImp(28151, 2815, 28150);
    // Operation 28151 has opnfpiscofins 'S', so its 73 and 2.10 replace the 50 and 1.65 that the
    // same product gave above.
    EXPECT_EQ(operacao.CST, QStringLiteral("73"));
    EXPECT_EQ(operacao.AliqPis, Decimal::deTexto(u"2.1"));
    // a product without a stock row in the company: nothing configured
    EXPECT_TRUE(LerPisCofinsImp(28150, 2815, 99999).CST.isEmpty());
}

TEST_F(TributacaoItemImportacaoTest, SugestaoAoDigitarOValor)
{
    // Only the value is in the panel, so every other field checked below has to be written by the
    // suggestion.
    TPainelItemImp p{{QStringLiteral("nfivl"), QStringLiteral("2.000,00")}};
    SugerirTributacaoItemImp(p, LerUltimaEntradaImp(QStringLiteral("GC"), QStringLiteral("IM"), 28150, 28150, 2816, 2815),
                             LerPisCofinsImp(28150, 2815, 28150));
    // Worked from 2000: the ICMS base is 120 per cent, 2400, and 12 per cent of it is 288. That
    // base exceeds the value, so nfivloutros is 0 and not -400. Exempt is 5 per cent, 100, and
    // other expenses 3.333 per cent, 66.66. The PIS and COFINS bases are the whole value, giving
    // 33 at 1.65 and 152 at 7.60, and the duty base equals the PIS base.
    const QList<std::pair<const char *, const char *>> esperado{
        {"nficfopcod", "3102"},      {"nficstcod", "100"},         {"nfialiqicms", "12,00"},     {"nfibcicms", "2400,00"},
        {"nfivlicms", "288,00"},     {"nfivloutros", "0,00"},      {"nficstipicod", "49"},       {"nfialiqipi", "5,00"},
        {"nficstpiscofinscod", "50"}, {"nfialiqpis", "1,65"},      {"nfibcpis", "2.000,00"},     {"nfivlpis", "33,00"},
        {"nfialiqcofins", "7,60"},   {"nfibccofins", "2.000,00"}, {"nfivlcofins", "152,00"},    {"nfiimpbcii", "2.000,00"},
        {"nfivlisento", "100,00"},   {"nfivloutrasdesp", "66,66"}, {"nfivlcredicmssn", "0,00"},
    };
    // The panel holds text, so the format is compared along with the figure: 2.000,00 and 2000,00
    // are different results here.
    for (const auto &[coluna, texto] : esperado) EXPECT_EQ(p.value(QString::fromLatin1(coluna)), QString::fromUtf8(texto)) << coluna;
}

TEST_F(TributacaoItemImportacaoTest, SemUltimaEntradaARegraDePisCofinsEABaseDoII)
{
    // no last entry: the PIS/COFINS rule alone; the bases typed stay and the duty base follows PIS
    TPainelItemImp p{{QStringLiteral("nfivl"), QStringLiteral("1000,00")}, {QStringLiteral("nfibcpis"), QStringLiteral("1000,00")},
                     {QStringLiteral("nfibccofins"), QStringLiteral("")}, {QStringLiteral("nfiimpaliqii"), QStringLiteral("14,00")}};
    // Operation 28151 supplies the rates, so the expected PIS is 2.10 per cent of the typed base
    // of 1000.
    SugerirTributacaoItemImp(p, std::nullopt, LerPisCofinsImp(28151, 2815, 28150));
    EXPECT_EQ(p.value(QStringLiteral("nficstpiscofinscod")), QStringLiteral("73"));
    EXPECT_EQ(p.value(QStringLiteral("nfivlpis")), QStringLiteral("21,00"));
    // An empty base counts as zero and is written back as 0,00, not left blank.
    EXPECT_EQ(p.value(QStringLiteral("nfibccofins")), QStringLiteral("0,00"));
    EXPECT_EQ(p.value(QStringLiteral("nfiimpbcii")), QStringLiteral("1000,00"));
    // The duty base was not typed; it is filled from the PIS base of 1000 first, and 14 per cent
    // of that is 140.
    EXPECT_EQ(p.value(QStringLiteral("nfiimpvlii")), QStringLiteral("140,00"));
    // The key itself must be absent: without a last entry the CFOP is not touched, not even with
    // an empty text.
    EXPECT_FALSE(p.contains(QStringLiteral("nficfopcod")));
}

TEST(RecalculoImpostoItemImportacao, AoSairDeCadaCampo)
{
    // One row per check: the field being left, whether the item came from a declaration, and the
    // field to read afterwards with its expected text.
    struct Caso {
        const char *coluna;
        bool importado;
        const char *alvo, *esperado;
    };
    // Amounts follow from the panel built in the loop: 1200 at 18 per cent is 216, and 25000 less
    // 1200 leaves 23800. The IPI is 850 at 10 per cent, 85. The credit has no base of its own and
    // takes the item value, 25000 at 5 per cent, 1250.
    const Caso casos[] = {
        {"nfibcicms", false, "nfivlicms", "216,00"},   {"nfibcicms", false, "nfivloutros", "23800,00"},
        {"nfialiqpis", false, "nfivlpis", "10,00"},    {"nfialiqpis", false, "nfiimpbcii", "500,00"},
        {"nfibccofins", false, "nfivlcofins", "38,00"}, {"nfiimpaliqii", false, "nfiimpvlii", "70,00"},
        {"nfibcipi", false, "nfivlipi", "85,00"},      {"nfialiqcredsn", false, "nfivlcredicmssn", "1.250,00"},
        // from a declaration: ICMS, PIS and duty stay as read; IPI and credit follow
        {"nfibcicms", true, "nfivlicms", "9,99"},      {"nfialiqpis", true, "nfivlpis", "9,99"},
        {"nfibcipi", true, "nfivlipi", "85,00"},       {"nfialiqcredsn", true, "nfivlcredicmssn", "1.250,00"},
    };
    for (const Caso &c : casos) {
        // The panel is rebuilt for each case, so no result carries over to the next. The ICMS and
        // PIS amounts start at 9,99, which matches no calculation here: finding it afterwards
        // proves the field was not recomputed.
        TPainelItemImp p{{QStringLiteral("nfivl"), QStringLiteral("25.000,00")}, {QStringLiteral("nfibcicms"), QStringLiteral("1200,00")},
                         {QStringLiteral("nfialiqicms"), QStringLiteral("18,00")},    {QStringLiteral("nfivlicms"), QStringLiteral("9,99")},
                         {QStringLiteral("nfibcpis"), QStringLiteral("500,00")},      {QStringLiteral("nfialiqpis"), QStringLiteral("2,00")},
                         {QStringLiteral("nfivlpis"), QStringLiteral("9,99")},        {QStringLiteral("nfibccofins"), QStringLiteral("500,00")},
                         {QStringLiteral("nfialiqcofins"), QStringLiteral("7,60")},   {QStringLiteral("nfiimpbcii"), QStringLiteral("500,00")},
                         {QStringLiteral("nfiimpaliqii"), QStringLiteral("14,00")},   {QStringLiteral("nfibcipi"), QStringLiteral("850,00")},
                         {QStringLiteral("nfialiqipi"), QStringLiteral("10,00")},     {QStringLiteral("nfialiqcredsn"), QStringLiteral("5,00")}};
        RecalcularImpostoItemImp(p, QString::fromLatin1(c.coluna), c.importado);
        EXPECT_EQ(p.value(QString::fromLatin1(c.alvo)), QString::fromUtf8(c.esperado)) << c.coluna << " -> " << c.alvo;
    }
    // a base below the value: the rest is "Vl. Outros"; ties go to the even cent
    TPainelItemImp p{{QStringLiteral("nfivl"), QStringLiteral("1000,00")}, {QStringLiteral("nfibcicms"), QStringLiteral("800,00")},
                     {QStringLiteral("nfialiqicms"), QStringLiteral("18,00")}};
    // Leaving the rate recomputes the same pair of fields as leaving the base: 800 at 18 per cent
    // is 144, and 1000 less 800 is 200.
    RecalcularImpostoItemImp(p, QStringLiteral("nfialiqicms"), false);
    EXPECT_EQ(p.value(QStringLiteral("nfivlicms")), QStringLiteral("144,00"));
    EXPECT_EQ(p.value(QStringLiteral("nfivloutros")), QStringLiteral("200,00"));
    p[QStringLiteral("nfibcicms")] = QStringLiteral("0,25");
    p[QStringLiteral("nfialiqicms")] = QStringLiteral("10,00");
    RecalcularImpostoItemImp(p, QStringLiteral("nfibcicms"), false);
    // 0.25 at 10 per cent is 0.025, halfway between two cents; rounding half up would give 0,03.
    EXPECT_EQ(p.value(QStringLiteral("nfivlicms")), QStringLiteral("0,02"));
}

} // namespace
