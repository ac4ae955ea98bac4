// The loading by order selection: candidates and blocked orders apart, ticks moving the
// totals, the save of the ticked orders.
#include "logistics/MontagemTeste.h"

#include "logistics/loadings/FormCarPV.h"
#include "support/JanelaTeste.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

class FormCarPVTest : public MontagemJanelaTeste {};

TEST_F(FormCarPVTest, MarcaEGravaOsPedidos)
{
    Pedido(1);
    Pedido(2);
    Pedido(3);
    Pedido(4, Empresa2);
    ExecutarComando(QStringLiteral("update pv set pvbloq = 'S' where pvcod = 3"));
    auto &r = RespondedorDialogos::instancia();
    TFormCarPV janela;
    janela.tbNovoClick();
    ASSERT_EQ(janela.DBGridNF->rowCount(), 2) << "the current company's free approved orders";
    EXPECT_EQ(janela.DBGridPedidosBloq->rowCount(), 1);
    janela.EditVeiculo->setText(QString::number(Veiculo));
    janela.EditMotorista->setText(QString::number(Motorista));

    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.tbGravarClick();
    EXPECT_EQ(r.ultimoTexto().contains(QStringLiteral("Selecione pelo menos um pedido.")), true);

    janela.MarcarTodos();
    EXPECT_EQ(janela.Totais().pedidos, 2);
    EXPECT_EQ(janela.Totais().valor, Decimal(73));
    janela.AlternarMarca(0);
    janela.AlternarMarca(0);
    EXPECT_EQ(janela.Totais().pedidos, 2);
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.tbGravarClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Número de pedidos montados: 2")));
    ASSERT_GT(janela.Carregamento(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and car_conf_cega_liberado = 'N' and carobs = 'Carregamento por Pedido'"),
                     janela.Carregamento()),
              1);
    EXPECT_EQ(janela.DBGridNF->rowCount(), 2) << "the loading's orders";
}

} // namespace
