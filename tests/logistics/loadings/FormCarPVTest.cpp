// The loading by order selection: candidates and blocked orders apart, ticks moving the
// loading's totals, the save of the ticked orders, the loading found again with its orders.
#include "logistics/MontagemTeste.h"

#include "framework/forms/AberturaJanelas.h"
#include "logistics/loadings/DMCarregamento.h"
#include "logistics/loadings/FormCarPV.h"
#include "logistics/loadings/TotaisCarregamento.h"
#include "support/JanelaTeste.h"

#include <QLineEdit>
#include <QTest>
#include <QTableView>
#include <QToolButton>

namespace {

class FormCarPVTest : public MontagemJanelaTeste {};

TEST_F(FormCarPVTest, MarcaEGravaOsPedidos)
{
    Pedido(1);
    Pedido(2);
    Pedido(3);
    Pedido(4, Empresa2);
    Pedido(5);
    ExecutarComando(QStringLiteral("update pv set pvbloq = 'S' where pvcod = 3"));
    // a loading divergence leaves 0 instead of no loading: not offered here
    ExecutarComando(QStringLiteral("update pv set pvcarcod = 0 where pvcod = 5"));
    auto &r = RespondedorDialogos::instancia();
    TFormCarPV janela;
    AbrirComTodosOsDireitos(janela);
    janela.show();
    janela.tbNovoClick();
    ASSERT_EQ(janela.QueryPV.quantidadeRegistros(), 2) << "the current company's free approved orders";
    EXPECT_EQ(janela.QueryPV.campo(QStringLiteral("pvcod")).inteiro(), 2) << "newest first";
    EXPECT_EQ(janela.QueryPvBloq.quantidadeRegistros(), 1);
    EXPECT_EQ(janela.DM->QCar.campo(QStringLiteral("carobs")).texto(), QStringLiteral("Carregamento por Pedido"));
    EXPECT_TRUE(janela.bbVeiculo->isEnabled());
    // typed as the user types them
    QTest::keyClicks(janela.EditVeiculo, QString::number(Veiculo));
    QTest::keyClicks(janela.EditMotorista, QString::number(Motorista));

    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbGravarClick());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Selecione pelo menos um pedido.")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = :0"), Empresa1), 0);

    // ticks move each order's full value in and out; the title ticks all, then unticks all once
    const auto totais = [&] { return janela.DM->Totais(); };
    janela.AlternarMarca();
    EXPECT_EQ(totais().Qtde, 1);
    EXPECT_EQ(totais().Entregas, 1);
    EXPECT_EQ(totais().Valor, Decimal::deTexto(u"36.5"));
    EXPECT_EQ(totais().Peso, Decimal(0));
    janela.MarcarTodos();
    EXPECT_EQ(totais().Qtde, 2);
    EXPECT_EQ(totais().Valor, Decimal(73));
    janela.MarcarTodos();
    EXPECT_EQ(totais().Qtde, 0);
    EXPECT_EQ(totais().Valor, Decimal(0));
    EXPECT_TRUE(janela.PedidosMarcados().isEmpty());
    janela.MarcarTodos();
    janela.AlternarMarca();
    janela.AlternarMarca();
    EXPECT_EQ(janela.PedidosMarcados(), (QList<int>{2, 1}));
    EXPECT_EQ(janela.DM->QCar.campo(QStringLiteral("Qtde")).inteiro(), 2);

    // another station takes order 1 meanwhile: nothing of this loading is written
    ExecutarComando(QStringLiteral("update pv set pvsta = 'MT', pvcarcod = :0 where pvcod = 1"), InserirCarregamento(Empresa1));
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbGravarClick());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("O pedido 1 não está disponível"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(StatusPedido(2), QStringLiteral("AA"));
    EXPECT_EQ(janela.QueryPV.quantidadeRegistros(), 2) << "every row shown again";
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AA', pvcarcod = null where pvcod = 1"));
    ExecutarComando(QStringLiteral("delete from car where carempparcod = :0"), Empresa1);

    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    ASSERT_TRUE(janela.tbGravarClick());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Número de pedidos montados: 2")));
    const int carcod = janela.Carregamento();
    ASSERT_GT(carcod, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and carsta = 'MT' and car_conf_cega_liberado = 'N' "
                                    "and carobs = 'Carregamento por Pedido' and caracao = 'CARREGAMENTO VIA PEDIDO BALCAO' and cartf = 'F' "
                                    "and carveicod = :1 and carmotparcod = :2"),
                     QVariantList{carcod, Veiculo, Motorista}),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcarcod = :0 and pvsta = 'MT'"), carcod), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0"), carcod), 0) << "no history row";
    // the loading shown with its orders and the totals read back; no more ticks
    EXPECT_EQ(janela.QueryPV.quantidadeRegistros(), 2);
    EXPECT_EQ(janela.DM->QCar.campo(QStringLiteral("Qtde")).inteiro(), LerTotaisCarregamento(carcod, Empresa1).Qtde);
    EXPECT_FALSE(janela.bbVeiculo->isEnabled());
    janela.AlternarMarca();
    EXPECT_TRUE(janela.PedidosMarcados().isEmpty());

    // found again later: its orders, and the separation map through the print manager
    TFormCarPV outra;
    outra.show();
    outra.AbrirCarregamento(carcod);
    EXPECT_EQ(outra.QueryPV.quantidadeRegistros(), 2);
    QString chave, parametros;
    DefinirAberturaGerenciadorImpressao([&](const QString &c, const QString &p) {
        chave = c;
        parametros = p;
    });
    outra.ToolButton7Click();
    DefinirAberturaGerenciadorImpressao({});
    EXPECT_EQ(chave, QStringLiteral("MAPA_SEP_CAR"));
    EXPECT_EQ(parametros, QStringLiteral("P_CARCOD=%1&P_EMP=%2").arg(carcod).arg(Empresa1));
}

// The checker is a party of the checkers' register: a customer typed in the focused code box
// is refused with the inexistent-code message before the question, and nothing is written.
TEST_F(FormCarPVTest, ConferenteDigitadoQueNaoEConferenteRecusado)
{
    CodigosLogistica();
    Pedido(1);
    auto &r = RespondedorDialogos::instancia();
    TFormCarPV janela;
    AbrirComTodosOsDireitos(janela);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.tbNovoClick();
    QTest::keyClicks(janela.EditVeiculo, QString::number(Veiculo));
    QTest::keyClicks(janela.EditMotorista, QString::number(Motorista));
    janela.MarcarTodos();
    janela.EditConferente->setFocus();
    QTest::keyClicks(janela.EditConferente, QString::number(Cliente));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbGravarClick());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Código \"Conferente\" inexistente!"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = :0"), Empresa1), 0);
}

} // namespace
