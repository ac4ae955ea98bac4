// The separation confirmation window: an order in separation opened, a quantity above the
// served one refused with its message and nothing written, then confirmed to "MT".
#include "logistics/CarregamentoTeste.h"

#include "logistics/conference/FormConfirmSepPV.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

namespace {

class FormConfirmSepPVTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (35900, 'MACARRAO 500G') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod) values (35900, 35901) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta) values (35901, :0, 'MP')"), Empresa1);
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven) "
                                       "values (35901, :0, 35900, 35901, 6, 6, 6, 2)"),
                        Empresa1);
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        CarregamentoTeste::TearDown();
    }
};

TEST_F(FormConfirmSepPVTest, AcimaDoAtendidoRecusaDepoisConfirma)
{
    TFormConfirmSepPV janela;
    AbrirComTodosOsDireitos(janela);
    EXPECT_FALSE(janela.AbrirPedido(99999));
    ASSERT_TRUE(janela.AbrirPedido(35901));
    ASSERT_EQ(janela.GradeItens->rowCount(), 1);
    EXPECT_FALSE(janela.tbGravar->isEnabled());
    janela.tbAlterarClick();
    EXPECT_TRUE(janela.tbGravar->isEnabled());

    janela.GradeItens->item(0, 5)->setText(QStringLiteral("8"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbGravarClick());
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().trimmed(),
              QStringLiteral("A quantidade atendida no carregamento não pode ser maior que a qtde. atendida no pedido."));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta || ':' || pviqtdeatecar::int from pv join pvi on pvipvcod = pvcod where pvcod = 35901"))),
              QStringLiteral("MP:6"));

    janela.GradeItens->item(0, 5)->setText(QStringLiteral("4,5"));
    EXPECT_TRUE(janela.tbGravarClick());
    EXPECT_EQ(janela.LabelStatus->text(), QStringLiteral("MT"));
    EXPECT_FALSE(janela.tbAlterar->isEnabled());
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvtatecar from pv where pvcod = 35901"))), Decimal(9));
}

} // namespace

namespace {

TEST_F(FormConfirmSepPVTest, DivergenciaDoPedidoGravaSemMudarStatus)
{
    TFormDivPV janela;
    AbrirComTodosOsDireitos(janela);
    ASSERT_TRUE(janela.AbrirPedido(35901));
    janela.tbAlterarClick();
    janela.GradeItens->item(0, 5)->setText(QStringLiteral("4,5"));
    EXPECT_TRUE(janela.tbGravarClick());
    EXPECT_EQ(janela.LabelStatus->text(), QStringLiteral("MP"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvvltotalatecar || ':' || pviqtdeatecar::numeric(9,1) from pv "
                                                        "join pvi on pvipvcod = pvcod where pvcod = 35901"))),
              QStringLiteral("9.00:4.5"));
}

} // namespace
