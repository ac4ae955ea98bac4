// The spreads of a product's quantity over the order items of a loading: the blind count and
// the divergence apportion, each a table of cases.
#include "logistics/conference/RateioCarregamento.h"

#include <gtest/gtest.h>

namespace {

// Checks how a quantity is spread over order items, using tables of cases written as decimal text.
// The helpers turn text into Decimal lists and back, so a whole spread is compared as one string,
// and conferirLimites then tests the rules that hold for any spread. The blind count returns an
// optional, empty when no spread is possible, while the divergence spread returns a plain list and
// has a separate validation that is called first. A last test covers the check made on a finished
// spread and the texts it produces.
Decimal Dr(const char *texto) { return Decimal::deTexto(QString::fromLatin1(texto)); }

std::vector<Decimal> listaRateio(std::initializer_list<const char *> textos)
{
    std::vector<Decimal> v;
    for (const char *t : textos) v.push_back(Dr(t));
    return v;
}

// Joins the values with spaces, so a failed comparison prints the full spread and not just the
// first differing position.
QString textoRateio(const std::vector<Decimal> &v)
{
    QStringList partes;
    for (const Decimal &d : v) partes << d.paraTexto();
    return partes.join(QLatin1Char(' '));
}

// The rules for any spread: no item below zero, none above what it served, and a sum that equals
// the target exactly, with nothing lost to rounding.
void conferirLimites(const std::vector<Decimal> &atendidas, const std::vector<Decimal> &carregadas, const Decimal &alvo)
{
    // Stops the helper before the loop, which indexes both lists by the size of one.
    ASSERT_EQ(atendidas.size(), carregadas.size());
    Decimal soma;
    for (size_t i = 0; i < carregadas.size(); ++i) {
        EXPECT_FALSE(carregadas[i].negativo()) << i;
        EXPECT_LE(carregadas[i], atendidas[i]) << i;
        soma += carregadas[i];
    }
    EXPECT_EQ(soma, alvo) << textoRateio(carregadas).toStdString();
}

TEST(RateioConferenciaTest, ContagemEspalhadaNosItens)
{
    struct Caso {
        const char *nome;
        std::vector<Decimal> atendidas;
        const char *contada;
        const char *esperado;
    };
    // The cases fix where the shortage falls. For 4 and 6 counted 7, 3 are missing: 2 come off the
    // first item and 1 off the second. For 1 3 3 3 counted 5, the first can give up no more than
    // its 1, so the second gives 2 and the others 1 each.
    const Caso casos[] = {
        {"4 e 6 contados 7", listaRateio({"4", "6"}), "7", "2 5"},
        {"contado como servido", listaRateio({"4", "6", "2.5"}), "12.5", "4 6 2.5"},
        {"nada contado", listaRateio({"4", "6"}), "0", "0 0"},
        {"sobra no primeiro ficaria negativa", listaRateio({"1", "3", "3", "3"}), "5", "0 1 2 2"},
        {"fracionados sem contagem", listaRateio({"0.5", "1.5"}), "0", "0 0"},
        {"terco truncado, sobra tirada do primeiro", listaRateio({"1", "1", "1"}), "2", "0 1 1"},
    };
    for (const Caso &c : casos) {
        // Adds the case name to any failure in this pass, including those reported from inside
        // conferirLimites.
        SCOPED_TRACE(c.nome);
        const auto r = RatearContagemConferencia(c.atendidas, Dr(c.contada));
        // The optional is dereferenced right below, so an empty result has to end the test here.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(textoRateio(*r), QString::fromLatin1(c.esperado));
        conferirLimites(c.atendidas, *r, Dr(c.contada));
    }
}

TEST(RateioConferenciaTest, ContagemAcimaDoServidoOuSemItensNaoEspalha)
{
    EXPECT_FALSE(RatearContagemConferencia(listaRateio({"4", "6"}), Dr("11")).has_value());
    // A served total of zero gives no spread even when nothing was counted, unlike 4 and 6 counted
    // 0, which gives a valid 0 0.
    EXPECT_FALSE(RatearContagemConferencia(listaRateio({"0", "0"}), Dr("0")).has_value());
    EXPECT_FALSE(RatearContagemConferencia({}, Dr("1")).has_value());
}

TEST(RateioDivergenciaTest, QuantidadeRateadaNosItens)
{
    struct Caso {
        const char *nome;
        std::vector<Decimal> atendidas;
        const char *quantidade;
        const char *esperado;
    };
    // For 10 5 5 and 14, the 6 missing fall as 4, 1 and 1. Items of a half are not split further:
    // four of them for 0.5 leave one item whole and the rest at zero. For 2.5 2.5 and 3.5, the
    // first item gives up all of the missing 1.5.
    const Caso casos[] = {
        {"10 5 5 para 14", listaRateio({"10", "5", "5"}), "14", "6 4 4"},
        {"10 5 5 para 20", listaRateio({"10", "5", "5"}), "20", "10 5 5"},
        {"10 5 5 para 0", listaRateio({"10", "5", "5"}), "0", "0 0 0"},
        {"quatro de meia para meia", listaRateio({"0.5", "0.5", "0.5", "0.5"}), "0.5", "0 0 0 0.5"},
        {"sobra de um tirada do primeiro", listaRateio({"3", "3", "3"}), "8", "2 3 3"},
        {"fracionado completado na ultima passada", listaRateio({"2.5", "2.5"}), "3.5", "1 2.5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // This spread has no way to report an impossible quantity through its return value, so the
        // validation goes first, and an empty message means the quantity is acceptable.
        ASSERT_TRUE(ValidarQuantidadeDivergencia(c.atendidas, Dr(c.quantidade)).isEmpty());
        const auto r = RatearDivergenciaCarregamento(c.atendidas, Dr(c.quantidade));
        EXPECT_EQ(textoRateio(r), QString::fromLatin1(c.esperado));
        conferirLimites(c.atendidas, r, Dr(c.quantidade));
    }
}

TEST(RateioDivergenciaTest, AcimaDoServidoRecusado)
{
    // Half a unit above the 15 served is already too much, so the comparison is made on the exact
    // decimals.
    EXPECT_EQ(ValidarQuantidadeDivergencia(listaRateio({"10", "5"}), Dr("15.5")),
              QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde atendida no pedido."));
}

} // namespace

namespace {

TEST(RateioConferenciaTest, LiberacaoConfereCadaProduto)
{
    const QString produto = QStringLiteral("35600 - ARROZ 5KG FARDO");
    EXPECT_EQ(ValidarRateioConferencia(produto, Dr("7"), Dr("10"), listaRateio({"2", "5"})), QString());
    // Here 11 exceeds the 10 ordered and also differs from the spread's 10; the message about the
    // ordered quantity is the one that comes back, so that check wins.
    EXPECT_EQ(ValidarRateioConferencia(produto, Dr("11"), Dr("10"), listaRateio({"4", "6"})),
              QStringLiteral("A quantidade separada não pode ser maior que a quantidade pedida no romaneio.\r\n"
                             "Produto: 35600 - ARROZ 5KG FARDO\r\nQtde Separada : 11,00\r\nQtde Romaneio: 10,00"));
    // 1234 is within the 2000 ordered, but the parts add up to 1200, so the spread is refused. The
    // message shows two decimals, a comma before them and a dot for thousands.
    EXPECT_EQ(ValidarRateioConferencia(produto, Dr("1234"), Dr("2000"), listaRateio({"1000", "200"})),
              QStringLiteral("A quantidade separada não está rateada corretamente.\r\n"
                             "Produto: 35600 - ARROZ 5KG FARDO\r\nQtde Separada : 1.234,00\r\nQtde informada: 1.200,00"));
}

} // namespace
