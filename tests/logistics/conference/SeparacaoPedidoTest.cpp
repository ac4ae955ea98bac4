// Order divergences and the separation confirmation: quantities checked against what the
// order serves, written in one transaction with the order's values, or nothing.
#include "logistics/CarregamentoTeste.h"

#include "framework/session/RegistroUsuarioLogado.h"
#include "logistics/conference/SeparacaoPedido.h"

namespace {

// Runs the two routines that save separated quantities, GravarDivergenciaPedido and
// ConfirmarSeparacaoPedido, on an order with one product in two packagings, then reads the tables
// back. Both routines return a text, and an empty one means the save was done. SetUp builds the
// order for each test, and itensPedido turns its loaded quantities into one string, so a single
// comparison covers both items. A saved divergence leaves the order in 'MP', while a confirmation
// moves it to 'MT'.
class SeparacaoPedidoTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into pro (procod) values (35500) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod) values (35500, 35501), (35500, 35502) on conflict do nothing"));
        // Ties the login to the party code Usuario. The tests set just the login, yet the
        // confirmation test expects this party code in pvusuparcod.
        ExecutarComando(QStringLiteral("insert into usu (usulogin, usufunparcod) values ('conf35', :0) on conflict do nothing"), Usuario);
        UsuarioLogado = QStringLiteral("conf35");
        // The order and its items are inserted without "on conflict", unlike the rows above, so
        // they must not exist yet when a test starts.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta) values (35501, :0, 'MP')"), Empresa1);
        // one product in two packagings, each with its own served quantity and price
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven) "
                                       "values (35501, :0, 35500, 35501, 6, 6, 6, 2.5), (35501, :1, 35500, 35502, 2, 2, 2, 10)"),
                        QVariantList{Empresa1, Empresa1});
    }
    void TearDown() override
    {
        // UsuarioLogado is not a member of the fixture's own code here, so the login is emptied
        // for whatever runs next.
        UsuarioLogado.clear();
        CarregamentoTeste::TearDown();
    }
    static QString itensPedido()
    {
        // Gives text such as "35501:6.0 35502:2.0". The cast to one decimal keeps 4.5 visible and
        // makes 6 always read 6.0, and the order by fixes the sequence of the packagings.
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(pviuvecod || ':' || pviqtdeatecar::numeric(15,1), ' ' order by pviuvecod) from pvi where pvipvcod = 35501")));
    }
};

TEST_F(SeparacaoPedidoTest, QuantidadeAcimaDaAtendidaNaoGravaNada)
{
    const QString acima = QStringLiteral("A quantidade atendida no carregamento não pode ser maior que a qtde. atendida no pedido.");
    // The limit itself is allowed: 8 against 6 served is refused, 6 against 6 returns an empty
    // text.
    EXPECT_EQ(ValidarQtdeSeparada(Decimal(6), Decimal(8)), acima);
    EXPECT_EQ(ValidarQtdeSeparada(Decimal(6), Decimal(6)), QString());
    // the first item is fine, the second is above: neither is written, by either routine
    const std::vector<TQtdeSeparada> itens{{35500, 35502, Decimal(1)}, {35500, 35501, Decimal(8)}};
    EXPECT_EQ(GravarDivergenciaPedido(Empresa1, 35501, itens), acima);
    EXPECT_EQ(ConfirmarSeparacaoPedido(Empresa1, 35501, itens), acima);
    // The valid item stands first in the list, so a routine that wrote row by row and kept the
    // first row would show 35502:1.0 here.
    EXPECT_EQ(itensPedido(), QStringLiteral("35501:6.0 35502:2.0"));
    // The refused confirmation must not move the order on either.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = 35501"))), QStringLiteral("MP"));
}

TEST_F(SeparacaoPedidoTest, DivergenciaGravaItensEValorDoPedido)
{
    // Just one of the two items is sent. The one left out is not zeroed: it keeps its 2.0 and
    // still counts in the order's value.
    ASSERT_EQ(GravarDivergenciaPedido(Empresa1, 35501, {{35500, 35501, Decimal::deTexto(u"4.5")}}), QString());
    EXPECT_EQ(itensPedido(), QStringLiteral("35501:4.5 35502:2.0"));
    // 4,5 x 2,50 = 11,25, plus the untouched item's stored total
    const Decimal totalOutro = ValorDecimal(SelecionarValor(QStringLiteral("select pvivltotal from pvi where pvipvcod = 35501 and pviuvecod = 35502")));
    // SetUp gives no pvivltotal, so the other item's total is read from the table instead of being
    // assumed to be 2 x 10.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotalatecar from pv where pvcod = 35501"))),
              Decimal::deTexto(u"11.25") + totalOutro);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = 35501"))), QStringLiteral("MP"));
}

// One item of 10 in lots 6 and 4: the loaded quantity of the item and of each lot are saved
// together, or refused with the batch lines and nothing written.
TEST_F(SeparacaoPedidoTest, DivergenciaComLotesGravaItemELotesJuntos)
{
    // The refusal text quotes the product's description, so the description is set to a known one.
    ExecutarComando(QStringLiteral("update pro set prodes = 'ARROZ LOTEADO' where procod = 35500"));
    // Raises the item to 10 so that it agrees with its lots, 6 + 4. The stored total follows the
    // price: 10 x 2,50 = 25.
    ExecutarComando(QStringLiteral("update pvi set pviqtde = 10, pviqtdeate = 10, pviqtdeatecar = 10, pvivltotal = 25 where pvipvcod = 35501 and pviuvecod = 35501"));
    // The placeholder :0 stands in both rows and is bound once, to the same company.
    ExecutarComando(QStringLiteral("insert into pvilote (pvilotepvipvcod, pvilotepvempparcod, pviloteprocod, pviloteuvecod, pvilotelotecod,"
                                   " pviloteqtde, pviloteqtdeatecar) values (35501, :0, 35500, 35501, 1, 6, 6), (35501, :0, 35500, 35501, 2, 4, 4)"),
                    Empresa1);
    // One entry per lot: its code, its loaded quantity and whether pvilotealtusuparcod is filled.
    // "1:6:false" is a lot nobody has changed, "1:5:true" one written by a save.
    const auto lotes = [] {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(pvilotelotecod || ':' || pviloteqtdeatecar::int || ':' || (pvilotealtusuparcod is not null), ' '"
            " order by pvilotelotecod) from pvilote where pvilotepvipvcod = 35501")));
    };
    const auto valorCar = [] { return ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotalatecar from pv where pvcod = 35501"))); };
    // Read before any save, as the figure that the refused cases must leave in place.
    const Decimal valorAntes = valorCar();
    struct Caso {
        const char *nome;
        std::vector<TLoteSeparado> lotes;
        const char *erro;        // nullptr: saved
        const char *itens;
        const char *lotesDepois;
    };
    // "Qtde" is the item's quantity as sent, 8, and "Lotes" the sum of its lots, 5 + 4 = 9. Both
    // are printed with a decimal comma.
    const char *divergencia = "\r\nProduto :ARROZ LOTEADO\r\nQtde    :8,00\r\nLotes   :9,00";
    // The cases share one order, so their sequence matters: the two refused ones expect the
    // starting quantities, and the saved one changes them and comes last. With no lots sent, the
    // stored ones are counted, 6 + 4 = 10 against 8. Lots 5 and 3 add up to 8 and pass.
    for (const Caso &c : {Caso{"lotes 5 e 4", {{35500, 35501, 1, Decimal(5)}, {35500, 35501, 2, Decimal(4)}}, divergencia, "35501:10.0 35502:2.0",
                               "1:6:false 2:4:false"},
                          Caso{"lotes sem mudar", {}, "\r\nProduto :ARROZ LOTEADO\r\nQtde    :8,00\r\nLotes   :10,00",
                               "35501:10.0 35502:2.0", "1:6:false 2:4:false"},
                          Caso{"lotes 5 e 3", {{35500, 35501, 1, Decimal(5)}, {35500, 35501, 2, Decimal(3)}}, nullptr, "35501:8.0 35502:2.0",
                               "1:5:true 2:3:true"}}) {
        SCOPED_TRACE(c.nome);
        const QString erro = GravarDivergenciaPedido(Empresa1, 35501, {{35500, 35501, Decimal(8)}}, c.lotes);
        // A null erro stands for success and is compared with an empty text.
        EXPECT_EQ(erro, c.erro ? QString::fromUtf8(c.erro) : QString());
        EXPECT_EQ(itensPedido(), QString::fromLatin1(c.itens));
        EXPECT_EQ(lotes(), QString::fromLatin1(c.lotesDepois));
        if (c.erro) {
            // Checked for refused cases alone, since the saved case changes the value. That new
            // value is checked after the loop.
            EXPECT_EQ(valorCar(), valorAntes);
        }
    }
    // 8 x 2,50 = 20,00 plus the other item's stored total
    const Decimal totalOutro = ValorDecimal(SelecionarValor(QStringLiteral("select pvivltotal from pvi where pvipvcod = 35501 and pviuvecod = 35502")));
    EXPECT_EQ(valorCar(), Decimal(20) + totalOutro);
}

TEST_F(SeparacaoPedidoTest, ConfirmacaoPoeEmMTComUsuarioHoraEValorSeparado)
{
    // The item goes from 6 to 4. The second packaging is not in the list, keeps its 2 and enters
    // the value below at its own price.
    ASSERT_EQ(ConfirmarSeparacaoPedido(Empresa1, 35501, {{35500, 35501, Decimal(4)}}), QString());
    EXPECT_EQ(itensPedido(), QStringLiteral("35501:4.0 35502:2.0"));
    // Several columns in one select come back as a list, and the size check below must hold before
    // the entries are read by index.
    const QVariantList pv = SelecionarValor(QStringLiteral(
        "select pvsta, pvvtatecar, pvusuparcod, pvhorarioacao is not null from pv where pvcod = 35501")).toList();
    ASSERT_EQ(pv.size(), 4);
    EXPECT_EQ(pv[0].toString(), QStringLiteral("MT"));
    EXPECT_EQ(ValorDecimal(pv[1]), Decimal(30));   // 4 x 2,50 + 2 x 10
    EXPECT_EQ(pv[2].toInt(), Usuario);
    EXPECT_TRUE(pv[3].toBool());
}

} // namespace
