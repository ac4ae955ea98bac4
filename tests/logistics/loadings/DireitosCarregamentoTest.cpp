// The loading windows follow the rights of their menu key: taking orders out of a loading needs
// the alter right, assembling one the insert right and excluding it the delete right; each
// action is enabled only with its own right, and a handler called without it refuses in the
// system's words and writes nothing.
#include "logistics/MontagemTeste.h"
#include "support/DireitosTeste.h"

#include "framework/forms/AcoesProtegidas.h"
#include "framework/session/DireitosMenu.h"
#include "logistics/loadings/FormCar.h"
#include "logistics/loadings/FormRetPedCar.h"

#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString kLoginDireitos = QStringLiteral("demo");

const CasoDireitos kCasos[] = {
    {true, false, false}, {false, true, false}, {false, false, true}, {true, true, false}, {false, false, false}, {true, true, true},
};

class DireitosCarregamentoTest : public MontagemJanelaTeste {
protected:
    void TearDown() override
    {
        UsuarioLogado.clear();
        MontagemJanelaTeste::TearDown();
    }
    // The login holds the case's rights on the key, and the window is made as the menu makes it.
    static void entrarComDireitos(const QString &chave, const CasoDireitos &c)
    {
        DarDireitos(kLoginDireitos, chave, c);
        UsuarioLogado = kLoginDireitos;
    }
    static void conferirAcoes(TFormBase &j, const CasoDireitos &c)
    {
        const TDireitosMenu esperado{c.incluir, c.alterar, c.excluir};
        const auto acoes = j.acoesProtegidas()->acoes();
        EXPECT_FALSE(acoes.isEmpty());
        for (const auto &a : acoes) EXPECT_EQ(SeguraHabilitada(a.objeto), esperado.possui(a.direito)) << a.objeto->objectName().toStdString();
    }
};

TEST_F(DireitosCarregamentoTest, RetirarPedidosSoComODireitoDeAlterar)
{
    auto &r = RespondedorDialogos::instancia();
    int pedido = 1;
    for (const CasoDireitos &c : kCasos) {
        SCOPED_TRACE(QStringLiteral("i%1 a%2 e%3").arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString());
        Pedido(pedido);
        Pedido(pedido + 1);
        const int car = InserirCarregamento(Empresa1);
        ExecutarComando(QStringLiteral("update pv set pvcarcod = :0, pvsta = 'MT' where pvcod in (:1, :2)"), {car, pedido, pedido + 1});
        entrarComDireitos(QStringLiteral("formretpedcar"), c);
        TAberturaPorChave abertura(QStringLiteral("formretpedcar"));
        TFormRetPedCar janela;
        janela.show();
        ASSERT_TRUE(janela.AbrirCarregamento(car));
        EXPECT_EQ(janela.tbRetirar->isEnabled(), c.alterar);
        janela.AlternarMarca(0);
        if (c.alterar) {
            r.responder(QStringLiteral("Sim"));
            r.responder(QStringLiteral("OK"));
            janela.tbRetirarClick();
            EXPECT_EQ(CarregamentoPedido(pedido), 0);
        } else {
            r.responder(QStringLiteral("OK"));
            janela.tbRetirarClick();
            EXPECT_TRUE(r.ultimoTexto().endsWith(MensagemSemDireito(TDireito::Alterar)));
            EXPECT_EQ(CarregamentoPedido(pedido), car);
        }
        EXPECT_EQ(CarregamentoPedido(pedido + 1), car);
        conferirAcoes(janela, c);
        pedido += 2;
    }
}

TEST_F(DireitosCarregamentoTest, MontarSoComODireitoDeIncluir)
{
    auto &r = RespondedorDialogos::instancia();
    Pedido(1);
    for (const CasoDireitos &c : kCasos) {
        SCOPED_TRACE(QStringLiteral("i%1 a%2 e%3").arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString());
        entrarComDireitos(QStringLiteral("formcar"), c);
        TAberturaPorChave abertura(QStringLiteral("formcar"));
        TFormCar janela;
        janela.show();
        if (c.incluir) {
            janela.tbNovoClick();
            EXPECT_GT(janela.TreeView1->topLevelItemCount(), 0);
        } else {
            // neither the list of candidates nor a save: nothing is listed and no loading made
            r.responder(QStringLiteral("OK"));
            janela.tbNovoClick();
            EXPECT_TRUE(r.ultimoTexto().endsWith(MensagemSemDireito(TDireito::Incluir)));
            EXPECT_EQ(janela.TreeView1->topLevelItemCount(), 0);
            r.responder(QStringLiteral("OK"));
            janela.tbGravarClick();
            EXPECT_TRUE(r.ultimoTexto().endsWith(MensagemSemDireito(TDireito::Incluir)));
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 0);
        }
        if (!c.excluir) {
            r.responder(QStringLiteral("OK"));
            janela.tbExcluirClick();
            EXPECT_TRUE(r.ultimoTexto().endsWith(MensagemSemDireito(TDireito::Excluir)));
        }
        conferirAcoes(janela, c);
    }
}

} // namespace
