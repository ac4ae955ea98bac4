// The removal window: ticking, the question, the orders taken out and the loading excluded
// with its last order.
#include "logistics/MontagemTeste.h"

#include "logistics/loadings/FormRetPedCar.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Drives the removal window against the test database, with the dialog answers queued before the
// click that raises them. A loading is opened, its orders are ticked in the grid and the removal
// is confirmed or refused; the outcome is then read from the database as well as from the window.
// The second test goes in through the search list instead of by code.
class FormRetPedCarTest : public MontagemJanelaTeste {};

TEST_F(FormRetPedCarTest, RetiraMarcadosEExcluiComOUltimo)
{
    Pedido(1);
    Pedido(2);
    const int car = InserirCarregamento(Empresa1);
    // No where clause: both orders just created go into the loading.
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
    // The refusal keeps the tick on order 1, so the next click removes it without ticking again.
    janela.tbRetirarClick();
    EXPECT_EQ(CarregamentoPedido(1), car);

    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.tbRetirarClick();
    EXPECT_EQ(CarregamentoPedido(1), 0);
    EXPECT_EQ(janela.GradePedidos->rowCount(), 1);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Pedidos removidos do carregamento com sucesso!")));

    // Only order 2 is left. Emptying the loading raises one message more, hence the second "OK",
    // and that message is the last text.
    janela.MarcarTodos();
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    r.responder(QStringLiteral("OK"));
    janela.tbRetirarClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Carregamento excluido por não haver mais podidos.")));
    EXPECT_FALSE(janela.tbRetirar->isEnabled());
    // The row stays in car with status "EX" instead of being deleted.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = :0"), car)), QStringLiteral("EX"));
    // an excluded loading is no longer offered
    EXPECT_FALSE(janela.AbrirCarregamento(car));
}

// "&Buscar" lists the assembled ("MT") loadings of every company, newest first; the chosen
// one opens with its orders.
TEST_F(FormRetPedCarTest, BuscarListaOsCarregamentosMontados)
{
    Pedido(1);
    const int montado = InserirCarregamento(Empresa1);
    const int outraEmpresa = InserirCarregamento(Empresa2);
    const int faturado = InserirCarregamento(Empresa1, QStringLiteral("FT"));
    ExecutarComando(QStringLiteral("update car set carsta = 'MT' where carcod in (:0, :1)"), QVariantList{montado, outraEmpresa});
    ExecutarComando(QStringLiteral("update pv set pvcarcod = :0, pvsta = 'MT' where pvcod = 1"), montado);
    TFormRetPedCar janela;
    AbrirComTodosOsDireitos(janela);
    QStringList listados;
    // A callback answers because the list can only be read while the dialog is open: it copies
    // column 0, then picks the loading.
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        for (int l = 0; l < f->DBGridB->model()->rowCount(); ++l) listados << f->DBGridB->model()->index(l, 0).data().toString();
        EscolherNaLista(QString::number(montado), 0)(d);
    });
    janela.tbBuscarClick();
    QStringList esperados{QString::number(outraEmpresa), QString::number(montado)};
    // Highest code first, whichever loading got it: codes 7 and 8 give 8, 7.
    if (outraEmpresa < montado) esperados = QStringList{QString::number(montado), QString::number(outraEmpresa)};
    EXPECT_EQ(listados, esperados);
    EXPECT_FALSE(listados.contains(QString::number(faturado)));
    ASSERT_EQ(janela.GradePedidos->rowCount(), 1);
    EXPECT_TRUE(janela.tbRetirar->isEnabled());
}

} // namespace
