// The fixed-width record formatter: numeric fields zero-padded and never cut, text fields
// padded and cut, amounts, quantities and rates from Decimal, one byte per character.
#include "books/LeiauteFixo.h"
#include "framework/output/SaidaTexto.h"

#include <gtest/gtest.h>

namespace {

// Builds lines of a small 13-column record and compares them with literal text, then encodes the
// good ones to check length and ending. The other two tests look for ErroLeiauteFixo when a value
// does not fit or is not all digits, and when a field table, a list of values or a line disagrees
// with the declared width. The table below has to stay contiguous, because the line tests build on
// it.
constexpr TCampoFixo kCamposTeste[] = {
    {"tipo", 1, 2, TFormatoCampoFixo::N}, {"nome", 3, 5, TFormatoCampoFixo::X}, {"valor", 8, 6, TFormatoCampoFixo::N}};
// Widths 2 + 5 + 6 make 13, and the last field runs from column 8 to column 13.
const TLeiauteFixo kLeiauteTeste{"T1", 13, kCamposTeste};

QString Linha(TValorFixo nome, TValorFixo valor) { return MontarLinhaFixa(kLeiauteTeste, {"12", nome, valor}); }

TEST(LeiauteFixoTest, CamposFormatados)
{
    struct Caso {
        const char *oque;
        TValorFixo nome, valor;
        const char *esperado;
    };
    // Scaling comes before padding: 1.005 x 100 is 100.5 and goes up to 101, 0.004 x 100 is 0.4
    // and drops to 0, 5.5 x 1000 is 5500.
    const Caso casos[] = {
        {"inteiro com zeros", "AB", 42, "12AB   000042"},
        {"texto cortado", "ABCDEFG", 0, "12ABCDE000000"},
        {"texto vazio", BrancosFixos(), 7, "12     000007"},
        {"valor x100", "X", ValorFixo2(Decimal::deTexto(u"12.34")), "12X    001234"},
        {"meio centavo para cima", "X", ValorFixo2(Decimal::deTexto(u"1.005")), "12X    000101"},
        {"menos de meio centavo para baixo", "X", ValorFixo2(Decimal::deTexto(u"0.004")), "12X    000000"},
        {"quantidade x1000", "X", QuantidadeFixa3(Decimal::deTexto(u"5.5")), "12X    005500"},
        {"aliquota 12%", "X", ValorFixo2(Decimal(12)), "12X    001200"},
        {"texto de digitos", "X", TValorFixo(QStringLiteral("202403")), "12X    202403"},
        {"acento e cedilha", QStringLiteral("AÇÃO"), 1, "12AÇÃO 000001"},
        {"fora do CP1252 vira um ?", QStringLiteral("A\u4E2DB"), 1, "12A?B  000001"},
        {"fora do plano basico vira um ?", QStringLiteral("A\U0001F600B"), 1, "12A?B  000001"},
        {"controle vira branco", QStringLiteral("A\r\nB"), 1, "12A  B 000001"},
        {"acento decomposto junta", QStringLiteral("E\u0301"), 1, "12É    000001"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oque);
        const QString l = Linha(c.nome, c.valor);
        EXPECT_EQ(l, QString::fromUtf8(c.esperado));
        // 13 characters at one byte each plus CR LF give 15; in UTF-8 the accented letters would
        // take two bytes and break this.
        EXPECT_EQ(CodificarLinhaFixa(kLeiauteTeste, l).size(), 15);
        EXPECT_TRUE(CodificarLinhaFixa(kLeiauteTeste, l).endsWith("\r\n"));
    }
}

TEST(LeiauteFixoTest, NumeroQueNaoCabeOuNaoENumeroPara)
{
    struct Caso {
        const char *oque;
        TValorFixo valor;
    };
    // 100000 x 100 is 10000000, eight digits for a field of six. Blanks are accepted for the text
    // field but refused here.
    const Caso casos[] = {
        {"sete digitos em seis", 1234567},
        {"negativo", -5},
        {"valor negativo", ValorFixo2(Decimal(-1))},
        {"valor grande", ValorFixo2(Decimal(100000))},
        {"letras", TValorFixo(QStringLiteral("12A"))},
        {"branco", TValorFixo(QStringLiteral(" 1"))},
        {"vazio", BrancosFixos()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oque);
        try {
            Linha("X", c.valor);
            // Reached only when Linha returned; the failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const ErroLeiauteFixo &e) {
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("registro T1"))) << e.mensagem().toStdString();
        }
    }
}

TEST(LeiauteFixoTest, TabelaDeslocadaOuLinhaCurtaPara)
{
    // Column 3 belongs to no field, although b ends at 5 as the declared width asks.
    constexpr TCampoFixo buraco[] = {{"a", 1, 2, TFormatoCampoFixo::N}, {"b", 4, 2, TFormatoCampoFixo::X}};
    EXPECT_THROW(ValidarLeiauteFixo(TLeiauteFixo{"B", 5, buraco}), ErroLeiauteFixo);
    // No gap here, but the fields end at column 4, so a width of 5 is refused and 4 accepted.
    constexpr TCampoFixo curta[] = {{"a", 1, 2, TFormatoCampoFixo::N}, {"b", 3, 2, TFormatoCampoFixo::X}};
    EXPECT_THROW(ValidarLeiauteFixo(TLeiauteFixo{"C", 5, curta}), ErroLeiauteFixo);
    EXPECT_NO_THROW(ValidarLeiauteFixo(TLeiauteFixo{"C", 4, curta}));
    // a value missing or surplus
    EXPECT_THROW(MontarLinhaFixa(kLeiauteTeste, {"12", "A"}), ErroLeiauteFixo);
    // a line that is not the record's width never reaches the file
    EXPECT_THROW(CodificarLinhaFixa(kLeiauteTeste, QStringLiteral("12AB")), ErroLeiauteFixo);
}

} // namespace
