// The removal window: ticking, the question, the orders taken out and the loading excluded
// with its last order.
#include "logistics/MontagemTeste.h"

#include "logistics/loadings/FormRetPedCar.h"
#include "support/JanelaTeste.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

namespace {

class FormRetPedCarTest : public MontagemJanelaTeste {};

TEST_F(FormRetPedCarTest, RetiraMarcadosEExcluiComOUltimo)
{
    Pedido(1);
    Pedido(2);
    const int car = InserirCarregamento(Empresa1);
    ExecutarComando(QStringLiteral("update pv set pvcarcod = :0, pvsta = 'MT'"), car);
    TFormRetPedCar janela;
    AbrirComTodosOsDireitos(janela);
    EXPECT_FALSE(janela.tbRetirar->isEnabled());
    ASSERT_TRUE(janela.AbrirCarregamento(car));
    EXPECT_TRUE(janela.tbRetirar->isEnabled());
    ASSERT_EQ(janela.GradePedidos->rowCount(), 2);

    // "No" changes nothing
    janela.AlternarMarca(0);
    EXPECT_EQ(janela.PedidosMarcados(), QList<int>{1});
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    janela.tbRetirarClick();
    EXPECT_EQ(CarregamentoPedido(1), car);

    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.tbRetirarClick();
    EXPECT_EQ(CarregamentoPedido(1), 0);
    EXPECT_EQ(janela.GradePedidos->rowCount(), 1);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Pedidos removidos do carregamento com sucesso!")));

    janela.MarcarTodos();
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    r.responder(QStringLiteral("OK"));
    janela.tbRetirarClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Carregamento excluido por não haver mais podidos.")));
    EXPECT_FALSE(janela.tbRetirar->isEnabled());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = :0"), car)), QStringLiteral("EX"));
    // an excluded loading is no longer offered
    EXPECT_FALSE(janela.AbrirCarregamento(car));
}

} // namespace
