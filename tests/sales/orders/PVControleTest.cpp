// The item discount controller of the counter order window.
#include "sales/orders/PVControle.h"
#include "PedidoTeste.h"

namespace {

// Stands in for the order window: each total the controller reports is appended, so a test can
// check the values, their order and how many reports were made.
class JanelaPedidoControle : public IPedido {
public:
    void AtualizarValorDesconto(const Decimal &valor) override { valores.push_back(valor); }
    std::vector<Decimal> valores;
};

class PVControleTest : public TesteComBanco {};

// Walks one controller through load, update, remove and exclude. Each later expectation builds on
// the items left by the steps before it, so the order of the calls matters.
TEST_F(PVControleTest, SnapshotDescontoESaldo)
{
    JanelaPedidoControle janela;
    TPVControle c(&janela);
    c.CarregarItens(0, 1);
    EXPECT_TRUE(c.Itens().empty());
    EXPECT_EQ(c.TotalDesconto(), Decimal(0));
    EXPECT_TRUE(c.DescontoDentroDoSaldo(Decimal(0), Decimal(50)));

    // The total is table price less sale price, times quantity, over the items: (10.00 - 9.00) x 3
    // = 3, then + (5.50 - 5.00) x 2 = 4. Repeating item 1 at 8.00 replaces its 3 by 6, giving 7.
    c.AtualizarItem(1, 10, Decimal::deTexto(u"10.00"), Decimal::deTexto(u"9.00"), Decimal(3));
    c.AtualizarItem(2, 20, Decimal::deTexto(u"5.50"), Decimal::deTexto(u"5.00"), Decimal(2));
    // the same product and packaging again: one snapshot with the last values
    c.AtualizarItem(1, 10, Decimal::deTexto(u"10.00"), Decimal::deTexto(u"8.00"), Decimal(3));
    ASSERT_EQ(c.Itens().size(), 2u);
    EXPECT_EQ(c.LocalizarItem(1, 10)->precoVenda, Decimal(8));
    // Product and packaging form the key together: product 1 in packaging 11 is a miss, answered
    // with a null pointer.
    EXPECT_EQ(c.LocalizarItem(1, 11), nullptr);
    EXPECT_EQ(janela.valores, (std::vector<Decimal>{Decimal(3), Decimal(4), Decimal(7)}));
    c.RemoverItem(2, 20);
    EXPECT_EQ(janela.valores.back(), Decimal(6));
    // Unlike RemoverItem, this drops the item without reporting a total, so the window still holds
    // four values. The item must really be gone, or its 30 of table price would spoil the total of
    // 100 used below.
    c.ExcluirItem(1, 10);
    EXPECT_EQ(janela.valores.size(), 4u);

    // table total 100: 100.004 of balance against 100.001 of discount compare as 100.00 each
    c.AtualizarItem(3, 30, Decimal::deTexto(u"100.001"), Decimal::deTexto(u"100.001"), Decimal(1));
    EXPECT_TRUE(c.DescontoDentroDoSaldo(Decimal::deTexto(u"100.004"), Decimal(100)));
    EXPECT_FALSE(c.DescontoDentroDoSaldo(Decimal::deTexto(u"99.99"), Decimal(100)));
}

TEST_F(PVControleTest, CarregaItensDaEmpresa)
{
    PrepararEmpresaPedido(8060);
    PrepararClientePedido(8061);
    const int pedido = CriarPedidoComItens(8060, 8061, QStringLiteral("AA"), {{80600, 2}, {80601, 1}});
    // CriarPedidoComItens stores a sale price of 10 and no table price; 12 is set here so that
    // each unit carries a discount of 2.
    ExecutarComando(QStringLiteral("update pvi set pvivltab = 12, pviqtdeatecar = pviqtde where pvipvcod = :0"), pedido);
    JanelaPedidoControle janela;
    TPVControle c(&janela);
    c.CarregarItens(pedido, 8060);
    EXPECT_EQ(c.Itens().size(), 2u);
    EXPECT_EQ(c.TotalDesconto(), Decimal(6));   // (12 - 10) x 3
    // 8061 is the customer's code, not the order's company: nothing matches, and the two items
    // loaded before are discarded.
    c.CarregarItens(pedido, 8061);
    EXPECT_TRUE(c.Itens().empty());

    // the stored order's header discount against a balance: table total 36
    const struct {
        // 10 % of 36 is 3.60, so a balance of 3.59 is one cent short. 36.004 counts as 36.00 and
        // covers 100 %, while a negative balance refuses even a zero discount.
        const char *saldo;
        const char *percentual;
        bool cabe;
    } casos[] = {{"3.60", "10", true}, {"3.59", "10", false}, {"0", "0", true}, {"36.004", "100", true}, {"-0.01", "0", false}};
    for (const auto &k : casos)
        EXPECT_EQ(DescontoPedidoDentroDoSaldo(pedido, 8060, Decimal::deTexto(QString::fromUtf8(k.saldo)), Decimal::deTexto(QString::fromUtf8(k.percentual))),
                  k.cabe)
            << k.saldo << ' ' << k.percentual;
}

} // namespace
