// The approval window offscreen: an order served in part shows its cut report; another
// user's marker is told; the exclusion goes through the dialog's handler.
#include "framework/session/Sessao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/FormPVAprov.h"
#include "sales/orders/RotinasPedidos.h"
#include "PedidoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

class FormPVAprovTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(8070);
        PrepararClientePedido(8071, QStringLiteral("12345678000199"));
        ParceiroUsuarioLogado = 8078;
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override
    {
        ParceiroUsuarioLogado = 0;
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
};

TEST_F(FormPVAprovTest, AprovaEmParteEMostraOsCortes)
{
    const int pedido = CriarPedidoComItens(8070, 8071, QStringLiteral("AP"), {{80700, 5}});
    ExecutarComando(QStringLiteral("update est set estqtde = 2 where estempparcod = 8070 and estprocod = 80700"));
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    // a box of 1.5 weighs the 5 ordered, not the 2 served
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm) values (80700, 'PRODUTO A', '34022000') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun, uvepesob) "
                                   "values (80701, 80700, 1, 0, 'S', 'CAIXA', 'CX', 1.5) on conflict do nothing"));
    ExecutarComando(QStringLiteral("update pvi set pviuvecod = 80701 where pvipvcod = :0"), pedido);
    TFormPVAprov janela;
    janela.show();
    janela.AbrirPedido(pedido);
    EXPECT_EQ(janela.LabelPeso->text(), QStringLiteral("PESO TOTAL: 7,50"));
    EXPECT_EQ(janela.GrupoSituacao->checkedId(), 1);   // 'AP' reads "Pendente"
    EXPECT_FALSE(janela.RGSituacao->isEnabled());
    ASSERT_TRUE(janela.tbAlterarClick());
    EXPECT_TRUE(janela.RGSituacao->isEnabled());
    janela.GrupoSituacao->button(0)->setChecked(true);
    ASSERT_TRUE(janela.tbGravarClick());
    EXPECT_FALSE(janela.Editando());
    EXPECT_TRUE(janela.MemoCortes->isVisible());
    EXPECT_TRUE(janela.MemoCortes->toPlainText().contains(QStringLiteral("Valor Atendido : ")));
    EXPECT_EQ(janela.LabelStatus->text(), QStringLiteral("AA"));
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvusuparcodalterando, 0) from pv where pvcod = :0"), pedido), 0);
}

TEST_F(FormPVAprovTest, MarcadorDeOutroUsuarioEExclusao)
{
    RegistrarExclusoesPedidos();
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (8079, 'OUTRA SUPERVISORA') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into tme (tmecod, tmedes, tmettme) values (8070, 'DESISTIU', 'P') on conflict do nothing"));
    const int pedido = CriarPedidoComItens(8070, 8071, QStringLiteral("AP"), {{80701, 1}});
    ExecutarComando(QStringLiteral("update pv set pvusuparcodalterando = 8079, pvsessaoalterando = :0 where pvcod = :1"),
                    {TControleTransacao::ObterDatabase()->sessao(), pedido});
    TFormPVAprov janela;
    janela.AbrirPedido(pedido);
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbAlterarClick());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :OUTRA SUPERVISORA!")));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbExcluirClick());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :OUTRA SUPERVISORA!")));
    // free again: the dialog excludes through the order's handler
    ExecutarComando(QStringLiteral("update pv set pvusuparcodalterando = 0 where pvcod = :0"), pedido);
    r.responderCom([](QWidget *d) {
        auto *exc = qobject_cast<TFormExc *>(d);
        ASSERT_NE(exc, nullptr);
        exc->EditMot->setText(QStringLiteral("8070"));
        exc->Memo1->setPlainText(QStringLiteral("o cliente desistiu da compra"));
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));   // "Exclusão efetuada."
        exc->ToolButton5Click();
    });
    EXPECT_TRUE(janela.tbExcluirClick());
    EXPECT_EQ(janela.LabelStatus->text(), QStringLiteral("EX"));
}

} // namespace
