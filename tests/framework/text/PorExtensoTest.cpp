/*
 * Pins how amounts, integers and dates are written out in Portuguese words. A number is worded in
 * groups of three digits, each followed by its scale word, and an amount adds the currency and the
 * cents. Negative amounts and those with more than fifteen whole digits throw, so no wrong words
 * are returned for them.
 */
#include "framework/core/Excecao.h"
#include "framework/text/PorExtenso.h"
#include "support/BancoTeste.h"

namespace {

// Case texts are in Brazilian form, with a point for thousands and a comma for decimals.
Decimal DecimalDe(const char *texto) { return Decimal::deTexto(QString::fromUtf8(texto)); }

TEST(PorExtensoTest, ValoresEmReais)
{
    struct Caso {
        const char *valor;
        const char *extenso;
    };
    // 1.234,56 splits into 1, 234 and 56: um mil, then duzentos e trinta e quatro reais, then the
    // cents joined by e. Whole groups follow one another without e, and a zero group adds nothing,
    // so 2.000.001,10 goes from milhões straight to um. The blank that ends milhão adds to the
    // normal separator, hence two blanks in 1.000.000,00.
    const Caso casos[] = {
        {"0,01", "um centavo"},
        {"0,10", "dez centavos"},
        {"0,99", "noventa e nove centavos"},
        {"1,00", "um real"},
        {"1,01", "um real e um centavo"},
        {"2,00", "dois reais"},
        {"10,00", "dez reais"},
        {"15,50", "quinze reais e cinquenta centavos"},
        {"19,19", "dezenove reais e dezenove centavos"},
        {"21,00", "vinte e um reais"},
        {"100,00", "cem reais"},
        {"101,00", "cento e um reais"},
        {"110,00", "cento e dez reais"},
        {"115,00", "cento e quinze reais"},
        {"200,00", "duzentos reais"},
        {"999,00", "novecentos e noventa e nove reais"},
        {"1.000,00", "um mil reais"},
        {"1.001,00", "um mil um reais"},
        {"1.234,56", "um mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {"2.000,00", "dois mil reais"},
        {"10.000,00", "dez mil reais"},
        {"100.000,00", "cem mil reais"},
        {"101.101,01", "cento e um mil cento e um reais e um centavo"},
        {"999.999,99", "novecentos e noventa e nove mil novecentos e noventa e nove reais e noventa e nove centavos"},
        // the singular scale words of millions and above end with a blank
        {"1.000.000,00", "um milhão  reais"},
        {"1.000.001,00", "um milhão  um reais"},
        {"1.001.000,00", "um milhão  um mil reais"},
        {"2.000.000,00", "dois milhões reais"},
        {"2.000.001,10", "dois milhões um reais e dez centavos"},
        {"12.345.678,90", "doze milhões trezentos e quarenta e cinco mil seiscentos e setenta e oito reais e noventa centavos"},
        {"999.999.999,99",
         "novecentos e noventa e nove milhões novecentos e noventa e nove mil novecentos e noventa e nove reais e noventa e nove centavos"},
        {"1.000.000.000,00", "um bilhão  reais"},
        {"3.000.000.000.000,00", "três trilhões reais"},
        // cents: the fraction times 100, rounded half to even
        {"0,00", "zero reais"},
        {"1,996", "um real e cem centavos"},
        {"0,015", "dois centavos"},
        {"0,025", "dois centavos"},
        {"0,005", "zero reais"},
    };
    // On the rounding ties, 1.5 and 2.5 cents both give two, and 0.5 gives zero, which leaves the
    // cents out.
    for (const Caso &c : casos) EXPECT_EQ(ValorPorExtenso(true, DecimalDe(c.valor)), QString::fromUtf8(c.extenso)) << c.valor;
}

TEST(PorExtensoTest, NumerosSemMoeda)
{
    // ValorPorExtenso has a word for zero; InteiroPorExtenso below returns an empty string
    // instead.
    EXPECT_EQ(ValorPorExtenso(false, Decimal(0)), QStringLiteral("zero"));
    EXPECT_EQ(ValorPorExtenso(false, Decimal(2001)), QStringLiteral("dois mil um"));
    EXPECT_EQ(ValorPorExtenso(false, Decimal(1)), QStringLiteral("um"));
    // Without currency the fraction is still worded as hundredths: 0,5 becomes 50.
    EXPECT_EQ(ValorPorExtenso(false, DecimalDe("1,5")), QStringLiteral("um e cinquenta"));
    EXPECT_EQ(InteiroPorExtenso(0), QString());
    // Fifteen nines are the largest value with five groups. The 33 characters stop just before the
    // accented letter of trilhões.
    EXPECT_EQ(InteiroPorExtenso(999999999999999LL).left(33), QString::fromUtf8("novecentos e noventa e nove trilh"));
}

TEST(PorExtensoTest, Grupos)
{
    // A group is three digits with leading zeros. Exactly 100 is cem; with anything after it, it
    // is cento.
    const std::pair<const char *, const char *> casos[] = {
        {"000", ""},           {"001", "um"},        {"010", "dez"},          {"019", "dezenove"},
        {"020", "vinte"},      {"021", "vinte e um"}, {"100", "cem"},        {"101", "cento e um"},
        {"115", "cento e quinze"}, {"120", "cento e vinte"}, {"300", "trezentos"}, {"999", "novecentos e noventa e nove"},
    };
    for (const auto &[g, texto] : casos) EXPECT_EQ(GrupoPorExtenso(QString::fromUtf8(g)), QString::fromUtf8(texto)) << g;
}

TEST(PorExtensoTest, Auxiliares)
{
    // Zero counts as one digit.
    EXPECT_EQ(QuantidadeDigitos(0), 1);
    EXPECT_EQ(QuantidadeDigitos(9), 1);
    EXPECT_EQ(QuantidadeDigitos(10), 2);
    EXPECT_EQ(QuantidadeDigitos(999999), 6);
    EXPECT_EQ(QuantidadeDigitos(1000000), 7);
    EXPECT_EQ(AjustarTamanhoZeros(QStringLiteral("12"), 6), QStringLiteral("000012"));
    // A longer text loses its left end, so the lowest digits survive.
    EXPECT_EQ(AjustarTamanhoZeros(QStringLiteral("12345"), 3), QStringLiteral("345"));
    EXPECT_EQ(AjustarTamanhoZeros(QStringLiteral("123"), 3), QStringLiteral("123"));
}

TEST(PorExtensoTest, ForaDoLimiteNaoEscreveValorErrado)
{
    EXPECT_THROW(ValorPorExtenso(true, Decimal(-1)), Excecao);
    // The whole part is zero here, so the sign has to be judged on the full amount.
    EXPECT_THROW(ValorPorExtenso(true, DecimalDe("-0,01")), Excecao);
    // Sixteen digits would need a sixth group; the amount on the next line is the largest with
    // cents that fits.
    EXPECT_THROW(ValorPorExtenso(true, DecimalDe("1000000000000000")), Excecao);
    EXPECT_NO_THROW(ValorPorExtenso(true, DecimalDe("999999999999999,99")));
}

class DataPorExtensoTest : public TesteComBanco {};

TEST_F(DataPorExtensoTest, DiaMesEAno)
{
    struct Caso {
        QDate data;
        const char *extenso;
    };
    // The year follows the same group rule, so 1999 starts with um mil and 2100 is dois mil cem.
    const Caso casos[] = {
        {QDate(2024, 3, 5), "cinco de março de dois mil vinte e quatro"},
        {QDate(2000, 1, 1), "um de janeiro de dois mil"},
        {QDate(1999, 12, 31), "trinta e um de dezembro de um mil novecentos e noventa e nove"},
        {QDate(1889, 11, 15), "quinze de novembro de um mil oitocentos e oitenta e nove"},
        {QDate(2001, 2, 28), "vinte e oito de fevereiro de dois mil um"},
        {QDate(2010, 4, 10), "dez de abril de dois mil dez"},
        {QDate(2011, 5, 11), "onze de maio de dois mil onze"},
        {QDate(2012, 6, 20), "vinte de junho de dois mil doze"},
        {QDate(2100, 7, 21), "vinte e um de julho de dois mil cem"},
        {QDate(2101, 8, 19), "dezenove de agosto de dois mil cento e um"},
        {QDate(2024, 9, 7), "sete de setembro de dois mil vinte e quatro"},
        {QDate(2024, 10, 12), "doze de outubro de dois mil vinte e quatro"},
    };
    for (const Caso &c : casos) EXPECT_EQ(DataPorExtenso(c.data), QString::fromUtf8(c.extenso)) << c.data.toString(Qt::ISODate).toStdString();
    // An invalid date gives an empty string and no exception.
    EXPECT_EQ(DataPorExtenso(QDate()), QString());
}

} // namespace
