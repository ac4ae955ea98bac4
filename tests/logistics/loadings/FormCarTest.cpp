// The assembly window: "&Novo" lists the candidates, a route marked with the space bar,
// the capacity question, "&Gravar" saving the loading, an order taken meanwhile refused.
#include "logistics/MontagemTeste.h"

#include "logistics/loadings/FormCar.h"
#include "logistics/loadings/FormCarNovo.h"
#include "support/JanelaTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class FormCarTest : public MontagemJanelaTeste {};

TEST_F(FormCarTest, NovoMarcaRotaEGrava)
{
    auto &r = RespondedorDialogos::instancia();
    TFormCar janela;
    AbrirComTodosOsDireitos(janela);
    r.responder(QStringLiteral("OK"));
    janela.tbNovoClick();
    EXPECT_EQ(r.ultimoTexto().contains(QStringLiteral("Não existe pedido disponível para carregamento.")), true);

    Pedido(1);
    Pedido(2);
    janela.tbNovoClick();
    ASSERT_GT(janela.TreeView1->topLevelItemCount(), 0);
    janela.TreeView1->setCurrentItem(janela.TreeView1->topLevelItem(0));
    QTest::keyClick(janela.TreeView1, Qt::Key_Space);
    EXPECT_EQ(janela.Arvore().pedidosMarcados(), (QList<int>{1, 2}));

    // weight 0 against a capacity of 10 000: "INFERIOR", answered No, nothing saved
    janela.EditVeiculo->setText(QString::number(Veiculo));
    janela.EditMotorista->setText(QString::number(Motorista));
    janela.EditCapacidade->setText(QStringLiteral("10000"));
    r.responder(QStringLiteral("Não"));
    janela.tbGravarClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("INFERIOR")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 0);

    // order 2 taken by another station meanwhile: refused, image 2, nothing saved
    janela.EditCapacidade->clear();
    ExecutarComando(QStringLiteral("update pv set pvcarcod = 999999 where pvcod = 2"));
    r.responder(QStringLiteral("OK"));
    janela.tbGravarClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("O pedido 2 não está disponível")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 0);
    EXPECT_EQ(janela.Arvore().pedidosMarcados(), QList<int>{1});

    janela.tbGravarClick();
    ASSERT_GT(janela.Carregamento(), 0);
    EXPECT_EQ(CarregamentoPedido(1), janela.Carregamento());
    EXPECT_EQ(StatusPedido(1), QStringLiteral("MT"));
    EXPECT_EQ(janela.Arvore().pedidosMarcados(), QList<int>{1}) << "the saved loading shows its orders marked";
}

// The toolbar's "&Novo" asks the filter first: closed without "&Selecionar" nothing is listed;
// a company chosen lists its orders only, several codes at once ("VÁRIOS") give the comma list,
// and the next dialog starts from the last choice.
TEST_F(FormCarTest, FiltroDoNovoPorEmpresaEVariosCodigos)
{
    auto &r = RespondedorDialogos::instancia();
    Pedido(1);
    Pedido(2, Empresa2);
    TFormCar janela;
    AbrirComTodosOsDireitos(janela);
    r.responderTecla(Qt::Key_Escape);
    EXPECT_FALSE(janela.NovoComFiltro());
    EXPECT_EQ(janela.TreeView1->topLevelItemCount(), 0);

    r.responderCom([](QWidget *w) {
        auto *d = qobject_cast<TFormCarNovo *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Filtro [v16.10.06.01]"));
        d->EditEmpresa->setText(QString::number(Empresa2));
        d->BotaoSelecionar->click();
    });
    ASSERT_TRUE(janela.NovoComFiltro());
    QList<int> listados;
    for (const TPedidoArvore &p : janela.Arvore().pedidos()) listados << p.pvcod;
    EXPECT_EQ(listados, QList<int>{2});
    EXPECT_EQ(TFormCarNovo::UltimoFiltro().empresas, QList<int>{Empresa2});

    TFormCarNovo d;
    EXPECT_EQ(d.EditEmpresa->text(), QString::number(Empresa2)) << "the last choice comes back";
    d.EditEmpresa->setText(QStringLiteral("VÁRIOS"));
    d.EditEmpresaDes->setText(QStringLiteral("%1,%2").arg(Empresa1).arg(Empresa2));
    d.EditOpnf->setText(QStringLiteral("1; drop table pv"));
    TFiltroMontagem f;
    d.PreencherFiltro(f);
    EXPECT_EQ(f.empresas, (QList<int>{Empresa1, Empresa2}));
    EXPECT_TRUE(f.operacoes.isEmpty()) << "a code that is no number never reaches the query";
    EXPECT_TRUE(f.vendedores.isEmpty());
}

} // namespace
