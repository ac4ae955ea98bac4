// The approval window offscreen: an order served in part shows its cut report; another
// user's marker is told; the exclusion goes through the dialog's handler; a new order typed
// and recorded or given up; the customer "+"; the header after the item group; the search
// mode kept for the user.
#include "framework/business/EdicaoUsuario.h"
#include "framework/session/ItemMenuAtual.h"
#include "framework/session/Sessao.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormPesquisa.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/FormPVAprov.h"
#include "sales/orders/LegendaBuscaProdutoPedido.h"
#include "sales/orders/RotinasPedidos.h"
#include "PedidoTeste.h"
#include "shell/RegistroRotinas.h"
#include "support/RespondedorDialogos.h"

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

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
    DarTodosDireitos(janela, QStringLiteral("formpvaprov"));
    janela.show();
    janela.AbrirPedido(pedido);
    EXPECT_EQ(janela.LabelPeso->text(), QStringLiteral("PESO TOTAL: 7,50"));
    EXPECT_EQ(janela.LabelQtdeItens->text(), QStringLiteral("Qtde de Ítens: %1").arg(Contar(QStringLiteral("select coalesce(pvqtdetitens, 0) from pv where pvcod = :0"), pedido)));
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
    DarTodosDireitos(janela, QStringLiteral("formpvaprov"));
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

// "&Novo": the order is stored at once and typed under the supervisor's marker with
// "Aprovado" offered; a refusal keeps it in edit; "&Gravar" records it as new and shows its
// code; Esc and closing give a new order up without a trace.
TEST_F(FormPVAprovTest, NovoPedidoGravadoOuDescartado)
{
    ExecutarTodos({QStringLiteral("insert into opnf (opnfcod, opnfsta, opnftopnfcod) values (8070, 'G', 'VE') on conflict do nothing"),
                   QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom) values (8070, 'DINHEIRO', 'DH', 'S') on conflict do nothing"),
                   QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (8070, 80710, 10, 0) "
                                  "on conflict (estempparcod, estprocod) do update set estqtde = 10")});
    auto &r = RespondedorDialogos::instancia();
    TFormPVAprov janela;
    DarTodosDireitos(janela, QStringLiteral("formpvaprov"));
    janela.show();
    EXPECT_TRUE(janela.tbNovo->isEnabled());
    ASSERT_TRUE(janela.tbNovoClick());
    const int pedido = janela.PedidoAtual();
    ASSERT_GT(pedido, 0);
    EXPECT_TRUE(janela.Inserindo());
    EXPECT_FALSE(janela.tbNovo->isEnabled());
    EXPECT_TRUE(janela.EditPedido->text().isEmpty());
    EXPECT_EQ(janela.GrupoSituacao->checkedId(), 0);   // "Aprovado"
    EXPECT_TRUE(janela.RGSituacao->isEnabled());
    EXPECT_TRUE(janela.DBEdit4->isEnabled());
    EXPECT_TRUE(janela.bbCli->isEnabled());
    EXPECT_EQ(UsuarioEditando(QStringLiteral("pedido"), pedido), 8078);
    // without a customer it is refused and stays typed
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbGravarClick());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("É obrigatório o preenchimento do campo \"Cliente\""));
    EXPECT_TRUE(janela.Inserindo());
    // the header codes and an item, as the panels write them
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = 8071, pvopnfcod = 8070, pvtccod = 8070 where pvcod = :0"), pedido);
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
                                   "values (:0, 8070, 80710, 1, 1, 2, 0, 1, 10)"),
                    pedido);
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    janela.AbrirPedido(pedido);
    EXPECT_EQ(janela.GrupoSituacao->checkedId(), 0) << "the decision chosen stays while the order is typed";
    r.responder(QStringLiteral("OK"));
    ASSERT_TRUE(janela.tbGravarClick());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Pedido gravado com sucesso."));
    EXPECT_FALSE(janela.Editando());
    EXPECT_EQ(janela.EditPedido->text(), QString::number(pedido));
    EXPECT_EQ(janela.LabelStatus->text(), QStringLiteral("AA"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit || '|' || string_agg(pvspvsta, ',') from pv join pvs on pvspvcod = pvcod "
                                                        "where pvcod = :0 group by pvsit"),
                                         pedido)),
              QStringLiteral("APROVADO|AA"));

    // given up with Esc: nothing is left
    ASSERT_TRUE(janela.tbNovoClick());
    const int desistido = janela.PedidoAtual();
    EXPECT_NE(desistido, pedido);
    janela.Cancelar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod = :0"), desistido), 0);
    EXPECT_EQ(janela.PedidoAtual(), 0);
    EXPECT_TRUE(janela.tbNovo->isEnabled());
    // nor when the window closes while it is typed and the save question is answered No
    ASSERT_TRUE(janela.tbNovoClick());
    const int fechado = janela.PedidoAtual();
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    janela.close();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod = :0"), fechado), 0);
}

// "+" opens the customer register by its key for the approval entry; found open while a new
// order is typed, it empties the order's customer; an order altered keeps its customer.
TEST_F(FormPVAprovTest, MaisDoClienteAbreOCadastro)
{
    UsuarioLogado = QStringLiteral("zorvane");
    QStringList aberturas;
    QPointer<QWidget> cadastro;
    RegistrarRotina(QStringLiteral("formcli"), [&]() -> QWidget * {
        aberturas << ItemMenuAtual;
        cadastro = new QWidget;
        return cadastro.data();
    });
    TFormPVAprov janela;
    janela.show();
    EXPECT_FALSE(janela.sbCli->isEnabled());
    ASSERT_TRUE(janela.tbNovoClick());
    const int novo = janela.PedidoAtual();
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = 8071 where pvcod = :0"), novo);
    janela.AbrirPedido(novo);
    EXPECT_EQ(janela.EditCliDes->text(), QStringLiteral("CLIENTE 8071"));
    janela.sbCli->click();
    EXPECT_EQ(aberturas, QStringList{QStringLiteral("venaprov")});
    ASSERT_TRUE(cadastro && cadastro->isVisible());
    EXPECT_EQ(janela.DBEdit4->text(), QStringLiteral("8071")) << "opened now: the customer stays";
    // open already: brought to the front, not made again, the customer emptied
    janela.sbCli->click();
    EXPECT_EQ(aberturas.size(), 1);
    EXPECT_TRUE(janela.DBEdit4->text().isEmpty());
    EXPECT_TRUE(janela.EditCliDes->text().isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvcliparcod, 0) from pv where pvcod = :0"), novo), 0);
    janela.Cancelar();
    // an order altered keeps its customer
    const int pedido = CriarPedidoComItens(8070, 8071, QStringLiteral("AP"), {{80711, 1}});
    janela.AbrirPedido(pedido);
    ASSERT_TRUE(janela.tbAlterarClick());
    janela.sbCli->click();
    EXPECT_EQ(aberturas.size(), 1);
    EXPECT_EQ(Contar(QStringLiteral("select pvcliparcod from pv where pvcod = :0"), pedido), 8071);
    janela.Cancelar();
    delete cadastro.data();
    RemoverRotinaRegistrada(QStringLiteral("formcli"));
    UsuarioLogado.clear();
}

// The header rows are enabled only while editing; leaving the item group clears the panel and
// disables them when the order has items, until the editing state changes again.
TEST_F(FormPVAprovTest, CabecalhoAposOsItens)
{
    const int pedido = CriarPedidoComItens(8070, 8071, QStringLiteral("AP"), {{80712, 1}});
    TFormPVAprov janela;
    DarTodosDireitos(janela, QStringLiteral("formpvaprov"));
    janela.show();
    janela.AbrirPedido(pedido);
    EXPECT_FALSE(janela.DBEdit4->isEnabled());
    ASSERT_TRUE(janela.tbAlterarClick());
    const QList<QWidget *> cabecalho{janela.DBEdit1, janela.DBEdit20, janela.DBEdit4, janela.sbCli, janela.DBEdit2,
                                     janela.DBEdit6,  janela.DBEdit7,  janela.DBEdit8, janela.bbPP,  janela.DBEditPedCli};
    for (QWidget *w : cabecalho) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    janela.EditCodPro->setText(QStringLiteral("80712"));
    janela.EditQtde->setText(QStringLiteral("3"));
    janela.GroupBoxItensExit();
    EXPECT_TRUE(janela.EditCodPro->text().isEmpty());
    EXPECT_TRUE(janela.EditQtde->text().isEmpty());
    for (QWidget *w : cabecalho) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(janela.EditPedido->isEnabled());
    EXPECT_TRUE(janela.GroupBoxItens->isEnabled());
    // an item written or a plan chosen does not bring them back; the next editing state does
    janela.AbrirPedido(pedido);
    EXPECT_FALSE(janela.DBEdit4->isEnabled());
    janela.Cancelar();
    EXPECT_FALSE(janela.DBEdit4->isEnabled());
    ASSERT_TRUE(janela.tbAlterarClick());
    for (QWidget *w : cabecalho) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // through the focus: from the product code to the grid
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.EditCodPro->setFocus();
    ASSERT_TRUE(janela.EditCodPro->hasFocus());
    janela.DBGrid2->setFocus();
    EXPECT_FALSE(janela.DBEdit4->isEnabled());
    janela.Cancelar();
    // a new order without items keeps its header
    ASSERT_TRUE(janela.tbNovoClick());
    janela.GroupBoxItensExit();
    EXPECT_TRUE(janela.DBEdit4->isEnabled());
    janela.Cancelar();
}

// The product search mode is read when the window is made and kept when it goes.
TEST_F(FormPVAprovTest, ModoDeBuscaLembrado)
{
    const QString antes = LerLegendaBuscaProdutoPedido();
    GravarLegendaBuscaProdutoPedido(QStringLiteral("Pro."));
    {
        TFormPVAprov janela;
        EXPECT_EQ(janela.bbPro->text(), QStringLiteral("Pro."));
        janela.bbSetaClick();
        EXPECT_EQ(janela.bbPro->text(), QStringLiteral("Ref."));
    }
    EXPECT_EQ(LerLegendaBuscaProdutoPedido(), QStringLiteral("Ref."));
    {
        TFormPVAprov janela;
        EXPECT_EQ(janela.bbPro->text(), QStringLiteral("Ref."));
        janela.bbSetaClick();
    }
    EXPECT_EQ(LerLegendaBuscaProdutoPedido(), QStringLiteral("C.B."));
    GravarLegendaBuscaProdutoPedido(antes);
}

// The search lists the company's orders in the searchable statuses with their operation type,
// town and state; the company and statuses are bound, so another company's order is absent.
TEST_F(FormPVAprovTest, BuscaListaPedidosDaEmpresaComTipoCidadeEUF)
{
    PrepararEmpresaPedido(8072);
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (8070, 'CAMPINAS', 'SP') on conflict do nothing"));
    ExecutarComando(QStringLiteral("update cli set climuncodent = 8070 where cliparcod = 8071"));
    const int aprovado = CriarPedidoComItens(8070, 8071, QStringLiteral("AA"), {{80710, 1}});
    const int faturado = CriarPedidoComItens(8070, 8071, QStringLiteral("FT"), {{80710, 1}});
    const int outraEmpresa = CriarPedidoComItens(8072, 8071, QStringLiteral("AA"), {{80710, 1}});
    const int pendente = CriarPedidoComItens(8070, 8071, QStringLiteral("AP"), {{80710, 1}});
    ExecutarComando(QStringLiteral("update pv set pvca = 'TA' where pvcod in (:0, :1, :2, :3)"), {aprovado, faturado, outraEmpresa, pendente});
    ExecutarComando(QStringLiteral("update opnf set opnftopnfcod = 'VE' where opnfcod = 8070"));
    const int empresaAntes = EmpresaAtual;
    EmpresaAtual = 8070;
    TFormPVAprov janela;
    DarTodosDireitos(janela, QStringLiteral("formpvaprov"));
    QMap<int, QStringList> linhas;
    QMap<int, QColor> cores;
    auto &r = RespondedorDialogos::instancia();
    r.responderCom([&linhas, &cores, aprovado](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        if (!f) {
            qobject_cast<QDialog *>(d)->reject();
            FAIL() << "not the list";
        }
        TDataSet &q = *f->QueryLoc;
        for (int linha = 0; linha < q.quantidadeRegistros(); ++linha) {
            const int codigo = q.valorNaPosicao(linha, q.campo(QStringLiteral("pvcod"))).toInt();
            linhas[codigo] = {q.valorNaPosicao(linha, q.campo(QStringLiteral("Tipo"))).toString(),
                              q.valorNaPosicao(linha, q.campo(QStringLiteral("Cidade"))).toString(),
                              q.valorNaPosicao(linha, q.campo(QStringLiteral("UF"))).toString()};
            if (f->corLinha) cores[codigo] = f->corLinha(linha);
            if (codigo == aprovado) q.irParaPosicao(linha);
        }
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        if (f->isVisible()) f->reject();
    });
    janela.tbBuscarClick();
    EmpresaAtual = empresaAntes;
    EXPECT_EQ(linhas.value(aprovado), (QStringList{QStringLiteral("VE"), QStringLiteral("CAMPINAS"), QStringLiteral("SP")}));
    EXPECT_FALSE(linhas.contains(faturado));
    EXPECT_FALSE(linhas.contains(outraEmpresa));
    EXPECT_EQ(janela.EditPedido->text(), QString::number(aprovado));
    // rows by status: approved green, pending red
    EXPECT_EQ(cores.value(aprovado), QColor(0, 0x80, 0));
    EXPECT_EQ(cores.value(pendente), QColor(255, 0, 0));
}

} // namespace
