// The support desk window offscreen: an "OR" operator serves a customer, records the call and
// types a quote priced from the customer's book; the save writes order, history and visit.
#include "registers/parties/CadastroTeste.h"

#include "desk/FormApoio.h"
#include "framework/business/EdicaoUsuario.h"
#include "framework/input/ControlesForm.h"
#include "desk/PerfilApoio.h"
#include "sales/orders/PedidoTeste.h"
#include "support/DireitosTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/TabelaPesquisa.h"
#include "support/Usuario.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include "desk/ClienteApoio.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

class FormApoioTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        PrepararPrecosPedido7000();
        ExecutarTodos({
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (213, 'VENDA TELEMARKETING', 'G', 'A', 'S', 'VE') "
                           "on conflict (opnfcod) do update set opnfsta = 'G', opnftopnfcod = 'VE'"),
            QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eol_vende_cpf) values (7000, 213, 'S') "
                           "on conflict (eolempparcod, eolopnfcod) do update set eol_vende_cpf = 'S'"),
            QStringLiteral("insert into cr (crcod, crdes) values (70, 'TABELA 70') on conflict do nothing"),
            QStringLiteral("update rca set rcacrcod = 70 where rcaparcod = 7002"),
            QStringLiteral("insert into crce (crcecrcod, crcececod, crceempparcod, crceperccom) values (70, 7, 7000, 3.5) on conflict do nothing"),
            QStringLiteral("update est set estcecod = 7, estgtcode = 1, estgtcodi = 1, estqtderes = 0 where estempparcod = 7000"),
            QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) values (7000, 7101, 10, 5, 0) "
                           "on conflict do nothing"),
            QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (7001, 7011, 1) on conflict do nothing"),
            QStringLiteral("update par set parsit = 'I' where parcod = 7001"),
            QStringLiteral("update cli set cli_plano_pagamento = 7020, clircaparcod = 7002 where cliparcod = 7001"),
            QStringLiteral("delete from privesp where privespusucod = 7009"),
            QStringLiteral("insert into privesp (privespusucod, privespacao) values (7009, 'APOIO_PERFIL_ORCAMENTO')"),
        });
        ParceiroUsuarioLogado = 7009;
    }
    void TearDown() override
    {
        ParceiroUsuarioLogado = 0;
        CadastroTeste::TearDown();
    }
    TFrmApoio *abrirApoio()
    {
        UsuarioLogado = QStringLiteral("operador");
        auto *j = new TFrmApoio;
        DarTodosDireitos(*j, QStringLiteral("frmapoio"));
        RegistrarFormAberto(j);
        j->show();
        QApplication::setActiveWindow(j);
        EXPECT_TRUE(QTest::qWaitForWindowActive(j));
        return j;
    }
    void item(TFrmApoio *j, const QString &produto, const QString &quantidade)
    {
        j->Editcodpro->setText(produto);
        j->escolherProduto();
        EXPECT_GT(j->EditValor->text().size(), 0) << produto.toStdString();
        j->EditQtde->setText(quantidade);
        j->Edit10->setFocus();
        QTest::keyClick(j->Edit10, Qt::Key_Return);
    }
};

TEST_F(FormApoioTest, OrcamentoDoPerfilORGravaChamadaEPedido)
{
    QPointer<TFrmApoio> j = abrirApoio();
    EXPECT_EQ(j->windowTitle().left(15), QStringLiteral("Apoio - Zorvane"));
    EXPECT_EQ(j->perfil(), QStringLiteral("OR"));
    ASSERT_EQ(j->ComboSit->count(), 2);
    EXPECT_EQ(j->ComboSit->itemText(0), QStringLiteral("NC - Orçamento"));
    EXPECT_EQ(j->ComboSit->itemText(1), QStringLiteral("AP - Aceito Pendente"));
    EXPECT_EQ(j->PageControlPV->tabText(3), QStringLiteral("Prospect - Retorno"));
    EXPECT_FALSE(j->tbGravar->isEnabled());

    j->tbNovo->click();
    ASSERT_EQ(j->estado(), TFrmApoio::Estado::Inserindo);
    EXPECT_EQ(j->ComboSit->currentText(), QStringLiteral("NC - Orçamento"));
    EXPECT_EQ(j->EditOpnf->text(), QStringLiteral("213"));
    j->EditCli->setText(QStringLiteral("7001"));
    j->escolherCliente(7001);
    EXPECT_EQ(j->DBEdit46->text(), QStringLiteral("7002"));   // the customer's seller proposed
    j->ComboAtend->setCurrentIndex(0);
    j->ComboStatus->setCurrentIndex(1);
    j->MemoObsVisita->setPlainText(QStringLiteral("CLIENTE PEDIU ORCAMENTO"));
    j->EditTc->setText(QStringLiteral("7011"));
    j->EditPp->setText(QStringLiteral("7020"));
    j->escolherPlano();

    // a line with a discount above every ceiling is refused
    j->Editcodpro->setText(QStringLiteral("7100"));
    j->escolherProduto();
    EXPECT_EQ(j->EditValor->text(), QStringLiteral("12,50"));
    j->EditDesconto->setText(QStringLiteral("50"));
    j->EditVunvend->clear();
    j->EditQtde->setText(QStringLiteral("2"));
    resp.responder(QStringLiteral("OK"));
    j->adicionarItem();
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1).trimmed(), QStringLiteral("Desconto não permitido."));
    EXPECT_EQ(j->DBGrid1->rowCount(), 0);

    Reativar(j);
    j->EditVunvend->setFocus();
    j->EditVunvend->setText(QStringLiteral("12,50"));
    j->Edit10->setFocus();
    EXPECT_EQ(j->EditDesconto->text(), QStringLiteral("0,00"));
    QTest::keyClick(j->Edit10, Qt::Key_Return);
    ASSERT_EQ(j->DBGrid1->rowCount(), 1) << resp.textos().join(QStringLiteral(" / ")).toStdString();
    item(j, QStringLiteral("7101"), QStringLiteral("3"));
    ASSERT_EQ(j->DBGrid1->rowCount(), 2) << resp.textos().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(j->Edit2->text(), QStringLiteral("55,00"));
    EXPECT_EQ(j->EditVt->text(), QStringLiteral("55,00"));

    // a code left focused that does not exist stops the save
    Reativar(j);
    j->PageControlPV->setCurrentIndex(1);
    j->EditTc->setFocus();
    j->EditTc->setText(QStringLiteral("9999"));
    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Código \"Tipo de Cobrança\" inexistente!")));
    EXPECT_EQ(j->estado(), TFrmApoio::Estado::Inserindo);
    j->EditTc->setText(QStringLiteral("7011"));
    j->Combosatis->setCurrentIndex(2);

    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Pedido Gravado com Sucesso")));
    EXPECT_EQ(Contar(QStringLiteral("select cli_satisfacao from cli where cliparcod = 7001")), 2);
    EXPECT_EQ(j->estado(), TFrmApoio::Estado::Navegando);
    const int pedido = j->pedido().pedido;
    ASSERT_GT(pedido, 0);
    EXPECT_TRUE(j->PanelCodigo->text().startsWith(QStringLiteral(" Código => 0")));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)).trimmed(), QStringLiteral("NC"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvs where pvspvcod = :0 and pvspvsta = 'NC' and pvsdhf is null"), pedido), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cod_pedido = :0 and visitas_obs = 'CLIENTE PEDIU ORCAMENTO'"), pedido), 1);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select parsit from par where parcod = 7001"))).trimmed(), QStringLiteral("A"));

    // the comments shown with the order are those of its latest visit, and so are its notes
    const int visitaAntiga = Contar(QStringLiteral("select visitas_cod from visitas where visitas_cod_pedido = :0"), pedido);
    const int visitaNova = Contar(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_realizacao, visitas_cod_vendedor_realizou, "
                                                 "visitas_cod_pedido, visitas_atend, visitas_obs) values (7001, now(), 7009, :0, 'P', 'LIGOU DE NOVO') "
                                                 "returning visitas_cod"),
                                  pedido);
    ExecutarComando(QStringLiteral("insert into visita_comentario (vc_visitas_cod, vc_comentario, vc_c_usuparcod, vc_c_data) values "
                                   "(:0, 'COMENTARIO ANTIGO', 7009, now()), (:1, 'COMENTARIO DA ULTIMA', 7009, now())"),
                    {visitaAntiga, visitaNova});
    j->mostrarPedido(pedido);
    EXPECT_EQ(j->MemoComentarioAtual->toPlainText(), QStringLiteral("COMENTARIO DA ULTIMA"));
    EXPECT_EQ(j->MemoObsVisita->toPlainText(), QStringLiteral("LIGOU DE NOVO"));
    EXPECT_EQ(j->ComboAtend->currentText(), QStringLiteral("Passivo"));
    ExecutarComando(QStringLiteral("delete from visita_comentario where vc_visitas_cod = :0"), visitaNova);
    ExecutarComando(QStringLiteral("delete from visitas where visitas_cod = :0"), visitaNova);
    j->mostrarPedido(pedido);
    EXPECT_EQ(j->MemoComentarioAtual->toPlainText(), QStringLiteral("COMENTARIO ANTIGO"));

    // the same operator moves the quote to pending
    EXPECT_EQ(j->ComboSit->currentText(), QStringLiteral("NC - Orçamento"));
    EXPECT_EQ(j->DBGrid1->rowCount(), 2);
    j->tbAlterar->click();
    ASSERT_EQ(j->estado(), TFrmApoio::Estado::Editando);
    EXPECT_EQ(UsuarioEditando(QStringLiteral("pedido"), pedido), 7009);
    j->ComboSit->setCurrentIndex(1);
    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Pedido Gravado com Sucesso")));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)).trimmed(), QStringLiteral("AP"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvs where pvspvcod = :0 and pvsdhf is null"), pedido), 1);
    EXPECT_EQ(UsuarioEditando(QStringLiteral("pedido"), pedido), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 2);

    // the stock simulation of an order that does not reserve: what would be served, then back
    j->bbSimular->click();
    EXPECT_EQ(j->bbSimular->text(), QStringLiteral("Desativar"));
    EXPECT_EQ(j->DBGrid1->item(0, 8)->text(), QStringLiteral("2"));   // "Qtde. Ate": 2 of 8 in stock
    EXPECT_FALSE(j->tbNovo->isEnabled() && j->tbNovo->isVisibleTo(j) && j->tbNovo->parentWidget()->isEnabled());
    j->bbSimular->click();
    EXPECT_EQ(j->bbSimular->text(), QStringLiteral("Ativar"));
    EXPECT_EQ(j->DBGrid1->item(0, 8)->text(), QStringLiteral("0"));
    delete j;
}

// A key that names no product opens the product list, in both layouts; the charge types listed
// are the customer's own.
TEST_F(FormApoioTest, ListasDeProdutoEDeCobranca)
{
    for (int layout : {0, 1}) {
        SCOPED_TRACE(layout);
        ExecutarComando(QStringLiteral("update conf set conf_lay_col_disp_pvi = :0 where confempparcod = 7000"), layout);
        QPointer<TFrmApoio> j = abrirApoio();
        j->tbNovo->click();
        j->EditCli->setText(QStringLiteral("7001"));
        j->escolherCliente(7001);
        resp.responderCom(EscolherNaLista(QStringLiteral("PRODUTO P"), 2));
        j->Editcodpro->setText(QStringLiteral("99999"));
        j->escolherProduto();
        EXPECT_EQ(j->Editcodpro->text(), QStringLiteral("7100"));
        EXPECT_EQ(j->EditValor->text(), QStringLiteral("12,50"));
        resp.responderCom(EscolherNaLista(QStringLiteral("DINHEIRO"), 1));
        j->bbTc->click();
        EXPECT_EQ(j->EditTc->text(), QStringLiteral("7011"));
        resp.responder(QStringLiteral("Não"));   // "Deseja salvar alterações antes de sair?"
        j->close();
        EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Deseja salvar alterações antes de sair?")));
        delete j;
    }
}

TEST_F(FormApoioTest, SemPerfilNadaSeGrava)
{
    ExecutarComando(QStringLiteral("delete from privesp where privespusucod = 7009"));
    resp.responder(QStringLiteral("OK"));   // the notice of the missing profile
    QPointer<TFrmApoio> j = abrirApoio();
    EXPECT_TRUE(j->perfil().isEmpty());
    EXPECT_EQ(j->ComboSit->count(), 0);
    j->tbNovo->click();
    j->EditCli->setText(QStringLiteral("7001"));
    j->escolherCliente(7001);
    j->ComboAtend->setCurrentIndex(1);
    j->ComboStatus->setCurrentIndex(1);
    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Defina o Status do Pedido.")));
    EXPECT_EQ(j->estado(), TFrmApoio::Estado::Inserindo);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cliparcod = 7001")), 0);
    // Esc on the "Cliente" tab gives the call up after asking
    Reativar(j);
    j->PageControlPV->setCurrentIndex(0);
    j->EditCli->setFocus();
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j->EditCli, Qt::Key_Escape);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("DESEJA CANCELAR ALTERAÇÕES DESTE ATENDIMENTO?")));
    EXPECT_EQ(j->estado(), TFrmApoio::Estado::Navegando);
    delete j;
}

// The newcomer's road: a new call, a new customer registered in it, the call saved, the
// customer shown with its statement; the customer buttons follow the call and the register.
TEST_F(FormApoioTest, NovoClienteRegistradoNaChamada)
{
    ExecutarComando(QStringLiteral("delete from par where pardes = 'MERCEARIA DO ZE'"));
    ExecutarComando(QStringLiteral("insert into ban (bancod, bandes) values (341, 'ITAU UNIBANCO') on conflict (bancod) do nothing"));
    QPointer<TFrmApoio> j = abrirApoio();
    EXPECT_FALSE(j->tbclinovo->isEnabled()) << "no call under way";
    EXPECT_FALSE(j->tbclibuscar->isEnabled());
    j->tbNovo->click();
    ASSERT_EQ(j->estado(), TFrmApoio::Estado::Inserindo);
    EXPECT_TRUE(j->tbclinovo->isEnabled());
    EXPECT_TRUE(j->tbclibuscar->isEnabled());
    EXPECT_FALSE(j->tbclialterar->isEnabled()) << "no customer shown";
    j->tbclinovo->click();
    ASSERT_TRUE(j->DM->Inserindo());
    EXPECT_FALSE(j->tbclinovo->isEnabled());
    EXPECT_TRUE(j->bbCopiarCadastro->isEnabled());
    EXPECT_EQ(j->PageControlCli->tabText(1), QStringLiteral("Endereços"));
    EXPECT_EQ(j->PageControlCli->tabText(3), QStringLiteral("Extrato do Cliente"));
    EXPECT_EQ(j->DBEditAV->text(), QStringLiteral("1"));
    const auto digitar = [&](QLineEdit *e, const QString &texto) {
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, texto);
        j->ComboAtend->setFocus();
    };
    digitar(j->DBEditParDes, QStringLiteral("mercearia do ze"));
    EXPECT_EQ(j->DM->QueryPar.campo(QStringLiteral("pardes")).texto(), QStringLiteral("MERCEARIA DO ZE"));
    digitar(j->DBEditParFone, QStringLiteral("1133221100"));
    digitar(j->DBEditParMunCod, QStringLiteral("7000"));
    EXPECT_EQ(j->EditMunDes->text(), QStringLiteral("SAO PAULO"));
    j->bbCopiarCadastro->click();
    EXPECT_EQ(j->DM->QueryCli.campo(QStringLiteral("climuncodent")).inteiro(), 7000);
    EXPECT_EQ(j->EditMunEntDes->text(), QStringLiteral("SAO PAULO"));

    // the references are typed in their grids: Enter moves from column to column and posts
    // the row past the last one, with the grid's own messages
    QAbstractItemModel *r = j->DBGridCliR->model();
    j->bbIncluirRef->click();
    ASSERT_EQ(r->rowCount(), 1);
    EXPECT_EQ(j->DBGridCliR->currentIndex().column(), 0);
    const auto celula = [&](QTableView *g, int coluna, const QString &texto) {
        g->setCurrentIndex(g->model()->index(g->currentIndex().row(), coluna));
        EXPECT_TRUE(g->model()->setData(g->currentIndex(), texto, Qt::EditRole)) << coluna;
    };
    const auto enter = [&](QTableView *g) {
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
    };
    celula(j->DBGridCliR, 0, QStringLiteral("C"));
    enter(j->DBGridCliR);
    EXPECT_EQ(j->DBGridCliR->currentIndex().column(), 1);
    celula(j->DBGridCliR, 1, QStringLiteral("ATACADO X"));
    resp.responder(QStringLiteral("OK"));
    for (int i = 0; i < 4; ++i) enter(j->DBGridCliR);   // past "e-mail" with no phone typed
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1).trimmed(), QStringLiteral("Informe o telefone da referência comercial."));
    EXPECT_TRUE(j->DM->Filhos.QueryCliR.editando());
    celula(j->DBGridCliR, 2, QStringLiteral("1140000000"));
    j->DBGridCliR->setCurrentIndex(r->index(0, 4));
    enter(j->DBGridCliR);
    EXPECT_FALSE(j->DM->Filhos.QueryCliR.editando()) << resp.textos().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(j->DM->Filhos.QueryCliR.campo(QStringLiteral("clirtipo")).texto(), QStringLiteral("C"));
    // a second row deleted after the question
    j->bbIncluirRef->click();
    ASSERT_EQ(r->rowCount(), 2);
    resp.responder(QStringLiteral("Sim"));
    j->bbExcluirRef->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Tem certeza que deseja excluir?\nA Referência Comercial selecionada."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(r->rowCount(), 1);

    // a blank in the bank code lists the banks; the chosen one is described
    QAbstractItemModel *b = j->DBGridCliBan->model();
    j->bbIncluirBan->click();
    ASSERT_EQ(b->rowCount(), 1);
    j->DBGridCliBan->setCurrentIndex(b->index(0, 0));
    j->DBGridCliBan->setFocus();
    resp.responderCom(EscolherNaLista(QStringLiteral("ITAU"), 1));
    QTest::keyClick(j->DBGridCliBan, Qt::Key_Space);
    EXPECT_EQ(j->DM->Filhos.QueryCliBan.campo(QStringLiteral("clibanbancod")).inteiro(), 341);
    EXPECT_EQ(b->index(0, 1).data().toString(), QStringLiteral("ITAU UNIBANCO"));
    EXPECT_EQ(j->DBGridCliBan->currentIndex().column(), 2) << "the list moves on as Enter";
    celula(j->DBGridCliBan, 2, QStringLiteral("0001"));
    // a code typed is described when its cell is left
    j->bbIncluirBan->click();
    ASSERT_EQ(b->rowCount(), 2);
    celula(j->DBGridCliBan, 0, QStringLiteral("341"));
    j->DBGridCliBan->setCurrentIndex(b->index(1, 2));
    EXPECT_EQ(b->index(1, 1).data().toString(), QStringLiteral("ITAU UNIBANCO"));

    // the document has no mask while typed and the mask of its digits once left
    Reativar(j);
    j->DBEditParCNPJCPF->setFocus();
    EXPECT_TRUE(j->DBEditParCNPJCPF->inputMask().isEmpty());
    QTest::keyClicks(j->DBEditParCNPJCPF, QStringLiteral("52998224725"));
    j->ComboAtend->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(j->DBEditParCNPJCPF->text(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(j->DM->QueryPar.campo(QStringLiteral("parcnpjcpf")).texto().remove(u'.').remove(u'-'), QStringLiteral("52998224725"));
    j->DBEditParCNPJCPF->setFocus();
    EXPECT_TRUE(j->DBEditParCNPJCPF->inputMask().isEmpty());
    j->ComboAtend->setFocus();
    QTest::qWait(20);
    j->ComboAtend->setCurrentIndex(1);
    j->ComboStatus->setCurrentIndex(1);
    j->tbGravar->click();   // a call without an order: saved without a message
    EXPECT_EQ(j->estado(), TFrmApoio::Estado::Navegando) << resp.textos().join(QStringLiteral(" / ")).toStdString();
    const int cliente = Contar(QStringLiteral("select parcod from par where pardes = 'MERCEARIA DO ZE'"));
    ASSERT_GT(cliente, 0);
    EXPECT_EQ(j->DM->Codigo(), cliente);
    EXPECT_FALSE(j->DM->Editando());
    EXPECT_EQ(j->pedido().cliente, cliente);
    EXPECT_EQ(j->PanelCodigoCli->text(), QStringLiteral(" Código => ") + QStringLiteral("%1").arg(cliente, 8, 10, QLatin1Char('0')));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clir where clircliparcod = :0 and clirtipo = 'C' and clirfone = '1140000000'"), cliente), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cliban where clibancliparcod = :0 and clibanbancod = 341 and clibanag = '0001'"), cliente), 1);
    EXPECT_FALSE(j->bbIncluirRef->isEnabled());
    EXPECT_EQ(j->DBGridCliR->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cliparcod = :0"), cliente), 1);
    EXPECT_EQ(j->DBGridHistVisitas->model()->rowCount(), 1);
    EXPECT_EQ(j->EditAcumulado->text(), QStringLiteral("0,00"));
    EXPECT_EQ(j->EditDiasSemComprar->text(), QString());
    // the agenda: its popup opens only for pending visits with no call under way
    EXPECT_TRUE(j->podeRealizarVisita());
    j->ComboSitV->setCurrentIndex(1);
    EXPECT_FALSE(j->podeRealizarVisita());
    j->ComboSitV->setCurrentIndex(0);
    j->selecionarVisitas();
    EXPECT_TRUE(j->stVisita->text().startsWith(QStringLiteral("Total de visitas: ")));
    delete j;
}

// Esc on the desk gives up only what is being typed where it is pressed: a reference cell is
// left to its grid, a customer being typed asks about the customer alone (the call, its lines,
// notes and visit status stay), and only then the call or the order; with no call the window
// closes.
TEST_F(FormApoioTest, EscDesisteSoDoQueEstaEmEdicao)
{
    const QString nomeGravado = ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = 7001"))).trimmed();
    struct Caso {
        const char *nome;
        int aba, subaba;
        bool chamada, cliente, referencia;
        const char *resposta;   // nullptr: no question expected
        const char *pergunta;
        bool clienteCancelado, chamadaCancelada, fecha;
    };
    const char *perguntaCliente = "DESEJA CANCELAR ALTERAÇÃO DESTE CLIENTE?";
    const char *perguntaChamada = "DESEJA CANCELAR ALTERAÇÕES DESTE ATENDIMENTO?";
    const Caso casos[] = {
        {"cliente em alteração: Sim", 0, 0, true, true, false, "Sim", perguntaCliente, true, false, false},
        {"cliente em alteração: Não", 0, 0, true, true, false, "Não", perguntaCliente, false, false, false},
        {"célula de referência em edição", 0, 2, true, true, true, nullptr, nullptr, false, false, false},
        {"aba de referências sem edição", 0, 2, true, true, false, "Sim", perguntaCliente, true, false, false},
        {"chamada sem cliente em edição", 0, 0, true, false, false, "Sim", perguntaChamada, false, true, false},
        {"pedido com cliente em edição", 1, 0, true, true, false, "Não", "DESEJA CANCELAR ALTERAÇÕES NESTE PEDIDO?", false, false, false},
        {"cliente sem chamada", 0, 0, false, false, false, nullptr, nullptr, false, false, true},
        {"pedido sem chamada", 1, 0, false, false, false, nullptr, nullptr, false, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QPointer<TFrmApoio> j = abrirApoio();
        if (c.chamada) {
            j->tbNovo->click();
            j->EditCli->setText(QStringLiteral("7001"));
            j->escolherCliente(7001);
            j->ComboAtend->setCurrentIndex(0);
            j->ComboStatus->setCurrentIndex(1);
            j->MemoObsVisita->setPlainText(QStringLiteral("LIGAR DE NOVO"));
            j->MemoObs->setPlainText(QStringLiteral("ENTREGAR CEDO"));
            j->EditTc->setText(QStringLiteral("7011"));
            j->EditPp->setText(QStringLiteral("7020"));
            j->escolherPlano();
            item(j, QStringLiteral("7100"), QStringLiteral("2"));
            item(j, QStringLiteral("7101"), QStringLiteral("3"));
            ASSERT_EQ(j->DBGrid1->rowCount(), 2) << resp.textos().join(QStringLiteral(" / ")).toStdString();
        }
        Reativar(j);
        j->PageControlPV->setCurrentIndex(0);
        if (c.cliente) {
            j->tbclialterar->click();
            ASSERT_TRUE(j->DM->Editando());
            j->DBEditParDes->setFocus();
            j->DBEditParDes->selectAll();
            QTest::keyClicks(j->DBEditParDes, QStringLiteral("NOME DIGITADO"));
            j->ComboAtend->setFocus();
            ASSERT_EQ(j->DM->QueryPar.campo(QStringLiteral("pardes")).texto().trimmed(), QStringLiteral("NOME DIGITADO"));
        }
        j->PageControlPV->setCurrentIndex(c.aba);
        j->PageControlCli->setCurrentIndex(c.subaba);
        if (c.referencia) j->bbIncluirRef->click();   // a new reference, its first cell being edited
        else if (c.aba == 0 && c.subaba == 2) j->DBGridCliR->setFocus();
        else if (c.aba == 0) (c.cliente ? static_cast<QWidget *>(j->DBEditParDes) : j->EditCli)->setFocus();
        else j->Editcodpro->setFocus();
        Usuario u(j);
        QWidget *foco = Usuario::foco();
        ASSERT_NE(foco, nullptr);
        if (c.referencia) { ASSERT_TRUE(j->DBGridCliR->isAncestorOf(foco) && foco != j->DBGridCliR) << "a cell editor"; }
        resp.limpar();
        if (c.resposta) resp.responder(QString::fromUtf8(c.resposta));
        u.esc();
        if (c.pergunta) {
            ASSERT_EQ(resp.textos().size(), 1) << resp.textos().join(QStringLiteral(" / ")).toStdString();
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.pergunta))) << resp.ultimoTexto().toStdString();
        } else {
            EXPECT_TRUE(resp.textos().isEmpty()) << resp.textos().join(QStringLiteral(" / ")).toStdString();
        }
        if (c.fecha) {
            QTRY_VERIFY(j.isNull() || !j->isVisible());
            delete j;
            continue;
        }
        ASSERT_FALSE(j.isNull());
        EXPECT_TRUE(j->isVisible());
        if (c.cliente) {
            EXPECT_EQ(j->DM->Editando(), !c.clienteCancelado);
            EXPECT_EQ(j->DM->QueryPar.campo(QStringLiteral("pardes")).texto().trimmed(),
                      c.clienteCancelado ? nomeGravado : QStringLiteral("NOME DIGITADO"));
            if (c.clienteCancelado) { EXPECT_EQ(j->DBEditParDes->text().trimmed(), nomeGravado); }
        }
        if (c.chamadaCancelada) {
            EXPECT_EQ(j->estado(), TFrmApoio::Estado::Navegando);
            EXPECT_EQ(j->DBGrid1->rowCount(), 0);
        } else {
            // the call as typed: its lines, notes and visit status
            EXPECT_EQ(j->estado(), TFrmApoio::Estado::Inserindo);
            EXPECT_EQ(j->DBGrid1->rowCount(), 2);
            EXPECT_EQ(j->MemoObsVisita->toPlainText(), QStringLiteral("LIGAR DE NOVO"));
            EXPECT_EQ(j->MemoObs->toPlainText(), QStringLiteral("ENTREGAR CEDO"));
            EXPECT_EQ(j->ComboStatus->currentIndex(), 1);
        }
        if (c.referencia) {
            // the grid gave up its cell; a second Esc in the grid drops the new row, still no question
            EXPECT_EQ(j->DBGridCliR->model()->rowCount(), 1);
            Reativar(j);
            j->DBGridCliR->setFocus();
            u.esc();
            EXPECT_TRUE(resp.textos().isEmpty()) << resp.textos().join(QStringLiteral(" / ")).toStdString();
            EXPECT_EQ(j->DBGridCliR->model()->rowCount(), 0);
            EXPECT_TRUE(j->DM->Editando());
        }
        if (c.clienteCancelado) {
            // nothing typed any more but the call: the next Esc asks about the call
            Reativar(j);
            resp.limpar();
            resp.responder(QStringLiteral("Não"));
            u.esc();
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(perguntaChamada)))
                << resp.textos().join(u'|').toStdString() << " foco: " << Usuario::nomeFoco().toStdString();
            EXPECT_EQ(j->estado(), TFrmApoio::Estado::Inserindo);
        }
        resp.limpar();
        if (j->estado() != TFrmApoio::Estado::Navegando) {
            resp.responder(QStringLiteral("Não"));   // "Deseja salvar alterações antes de sair?"
            j->close();
        }
        delete j;
    }
}

// The register's count field is labelled by the company: animals or employees.
TEST_F(FormApoioTest, RotuloDaQuantidadeDeAnimaisPelaEmpresa)
{
    for (const auto &[conf, rotulo] : {std::pair{"S", "Qtde. de animais"}, std::pair{"N", "Qtde. de Funcionarios"}}) {
        ExecutarComando(QStringLiteral("insert into conf (confempparcod, conf_usa_clicabecas_gado) values (:0, :1) "
                                       "on conflict (confempparcod) do update set conf_usa_clicabecas_gado = excluded.conf_usa_clicabecas_gado"),
                        {EmpresaAtual, QString::fromLatin1(conf)});
        QPointer<TFrmApoio> j = abrirApoio();
        bool achado = false;
        for (const QLabel *l : j->findChildren<QLabel *>()) achado = achado || l->text() == QString::fromLatin1(rotulo);
        EXPECT_TRUE(achado) << rotulo;
        delete j;
    }
}

// A line refused keeps its code and packaging; a code typed over it afterwards is sought as a
// new one: an existing code shows its own line, one that does not exist opens the product
// list, and the line is never cleared without a word.
TEST_F(FormApoioTest, CodigoDigitadoAposLinhaRecusadaEProcurado)
{
    struct Caso {
        const char *nome;
        bool substituir;         // select the code and type over it, else End and append
        const char *digitado;
        bool lista;              // the product list is opened (and answered with PRODUTO P)
        const char *produto;     // the code the line shows afterwards
    } casos[] = {
        {"codigo existente digitado por cima", true, "7101", false, "7101"},
        {"codigo acrescentado que nao existe", false, "7101", true, "7100"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QPointer<TFrmApoio> j = abrirApoio();
        j->tbNovo->click();
        j->EditCli->setText(QStringLiteral("7001"));
        j->escolherCliente(7001);
        j->EditTc->setText(QStringLiteral("7011"));
        j->EditPp->setText(QStringLiteral("7020"));
        j->escolherPlano();
        // a line refused: the code and its packaging stay on the line
        j->Editcodpro->setText(QStringLiteral("7100"));
        j->escolherProduto();
        ASSERT_EQ(j->EditEmb->text(), QStringLiteral("71001"));
        j->EditDesconto->setText(QStringLiteral("50"));
        j->EditVunvend->clear();
        j->EditQtde->setText(QStringLiteral("2"));
        resp.responder(QStringLiteral("OK"));
        j->adicionarItem();
        ASSERT_EQ(j->DBGrid1->rowCount(), 0);
        ASSERT_EQ(j->Editcodpro->text(), QStringLiteral("7100"));
        resp.limpar();

        // the user types in the product code again
        Reativar(j);
        j->Editcodpro->setFocus();
        bool listaAberta = false;
        if (c.lista)
            resp.responderCom([&listaAberta](QWidget *d) {
                listaAberta = true;
                EscolherNaLista(QStringLiteral("PRODUTO P"), 2)(d);
            });
        if (c.substituir) QTest::keyClick(j->Editcodpro, Qt::Key_A, Qt::ControlModifier);
        else QTest::keyClick(j->Editcodpro, Qt::Key_End);
        QTest::keyClicks(j->Editcodpro, QString::fromLatin1(c.digitado));
        QTest::keyClick(j->Editcodpro, Qt::Key_Return);
        EXPECT_EQ(listaAberta, c.lista);
        EXPECT_EQ(j->Editcodpro->text(), QString::fromLatin1(c.produto));
        EXPECT_FALSE(j->EditProDes->text().isEmpty()) << "the line shows its product";
        EXPECT_EQ(j->EditEmb->text(), QString::fromLatin1(c.produto) == QLatin1String("7101") ? QStringLiteral("71011") : QStringLiteral("71001"));
        EXPECT_EQ(resp.naoEsperados(), 0);
        resp.limpar();
        resp.responder(QStringLiteral("Não"));   // "Deseja salvar alterações antes de sair?"
        j->close();
        delete j;
    }
}

// The product code typed over as the user does: a click in "Produto" holding a code, Ctrl+A,
// the new code, Enter: the new code alone (never the two run together) and its line.
TEST_F(FormApoioTest, CtrlANoProdutoSubstituiOCodigo)
{
    QPointer<TFrmApoio> j = abrirApoio();
    j->tbNovo->click();
    j->EditCli->setText(QStringLiteral("7001"));
    j->escolherCliente(7001);
    j->EditTc->setText(QStringLiteral("7011"));
    j->EditPp->setText(QStringLiteral("7020"));
    j->escolherPlano();
    j->Editcodpro->setText(QStringLiteral("7100"));
    j->escolherProduto();
    ASSERT_EQ(j->EditEmb->text(), QStringLiteral("71001"));
    Usuario u(j);
    FocarControle(j->Editcodpro);   // its page in front, as the user has it
    ASSERT_TRUE(u.focar(QStringLiteral("Editcodpro")));
    u.tecla(Qt::Key_A, Qt::ControlModifier);
    u.digitar(QStringLiteral("7101"));
    u.enter();
    EXPECT_EQ(j->Editcodpro->text(), QStringLiteral("7101"));
    EXPECT_EQ(j->EditEmb->text(), QStringLiteral("71011"));
    EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(u'|').toStdString();
    resp.limpar();
    resp.responder(QStringLiteral("Não"));   // "Deseja salvar alterações antes de sair?"
    j->close();
    delete j;
}

// A product code without a price in the customer's book is never loaded: the product list
// opens on the priced products only, and the next code typed loads; Enter in "Plano de
// Pagamento" goes on to the next header field, not to "Valor Venda".
TEST_F(FormApoioTest, ProdutoSemPrecoNaoTravaALinhaEPlanoSegueOCabecalho)
{
    ExecutarTodos({QStringLiteral("insert into pro (procod, prodes, proncm) values (7102, 'NAO PRECIFICADO', '34022000') on conflict do nothing"),
                   QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun) values "
                                  "(71021, 7102, 1, 0, 'S', 'CAIXA', 'CX') on conflict do nothing"),
                   QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estaliqipi, estcstpiscofinscod, estdispven, estcecod, estgtcode, estgtcodi) "
                                  "values (7000, 7102, 8, 0, 1, 'S', 7, 1, 1) on conflict do nothing"),
                   // the cash plan is one of the customer's book's columns, so its code typed is taken
                   QStringLiteral("insert into clp (clpcod, clpdes) values (7, 'COLUNA 7') on conflict do nothing"),
                   QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) values (7000, 7, 0) on conflict do nothing"),
                   QStringLiteral("update plpg set plpgcol = 7 where plpgcod = 7020")});
    QPointer<TFrmApoio> j = abrirApoio();
    j->tbNovo->click();
    j->EditCli->setText(QStringLiteral("7001"));
    j->escolherCliente(7001);
    j->EditTc->setText(QStringLiteral("7011"));
    Usuario u(j);
    FocarControle(j->EditPp);
    ASSERT_TRUE(u.focar(QStringLiteral("EditPp")));
    u.apagar();
    u.digitar(QStringLiteral("7020"));
    u.enter();
    EXPECT_NE(Usuario::nomeFoco(), QStringLiteral("EditVunvend")) << resp.textos().join(u'|').toStdString();
    EXPECT_TRUE(j->EditDProg->hasFocus()) << resp.textos().join(u'|').toStdString() << Usuario::nomeFoco().toStdString();
    EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(u'|').toStdString();
    resp.limpar();

    QStringList listados;
    bool listaAberta = false;
    resp.responderCom([&](QWidget *d) {
        listaAberta = true;
        if (auto *g = d->findChild<QAbstractItemView *>(); g && g->model())
            for (int l = 0; l < g->model()->rowCount(); ++l) listados << g->model()->index(l, 0).data().toString().trimmed();
        d->close();
    });
    FocarControle(j->Editcodpro);
    ASSERT_TRUE(u.focar(QStringLiteral("Editcodpro")));
    u.digitar(QStringLiteral("7102"));
    u.enter();
    EXPECT_TRUE(listaAberta);
    EXPECT_FALSE(listados.contains(QStringLiteral("7102"))) << listados.join(u',').toStdString();
    EXPECT_TRUE(listados.contains(QStringLiteral("7100"))) << listados.join(u',').toStdString();
    EXPECT_TRUE(j->EditEmb->text().isEmpty());
    EXPECT_TRUE(j->EditValor->text().isEmpty());
    resp.limpar();
    // the next code loads, and so does "Pro." for it
    ASSERT_TRUE(u.focar(QStringLiteral("Editcodpro")));
    u.apagar();
    u.digitar(QStringLiteral("7100"));
    u.enter();
    EXPECT_EQ(j->Editcodpro->text(), QStringLiteral("7100")) << resp.textos().join(u'|').toStdString();
    EXPECT_EQ(j->EditEmb->text(), QStringLiteral("71001"));
    EXPECT_EQ(j->EditValor->text(), QStringLiteral("12,50"));
    EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(u'|').toStdString();
    resp.limpar();
    resp.responder(QStringLiteral("Não"));   // "Deseja salvar alterações antes de sair?"
    j->close();
    delete j;
}

// A term plan beyond the company's credit term, chosen in its list, is refused at once: the
// message and the plan emptied, before anything else is listed.
TEST_F(FormApoioTest, PlanoEscolhidoNaListaRecusadoNaHora)
{
    ExecutarTodos({QStringLiteral("update pp set pp_pz_medio = 30 where ppcod = 7021"),
                   QStringLiteral("update cli set clipz = 60 where cliparcod = 7001"),
                   QStringLiteral("update conf set confchlimcredpzmaior = 0 where confempparcod = 7000")});
    QPointer<TFrmApoio> j = abrirApoio();
    j->tbNovo->click();
    j->EditCli->setText(QStringLiteral("7001"));
    j->escolherCliente(7001);
    j->EditTc->setText(QStringLiteral("7011"));
    resp.limpar();
    resp.responderCom(EscolherNaLista(QStringLiteral("PLANO COLUNA"), 1));
    resp.responder(QStringLiteral("OK"));   // "Prazo maior que o permitido."
    FocarControle(j->EditPp);
    j->bbPp->click();
    QApplication::processEvents();
    EXPECT_TRUE(resp.ultimoTexto().trimmed().endsWith(QStringLiteral("Prazo maior que o permitido."))) << resp.textos().join(u'|').toStdString();
    EXPECT_TRUE(j->EditPp->text().isEmpty());
    EXPECT_EQ(resp.pendentes(), 0);
    resp.limpar();
    resp.responder(QStringLiteral("Não"));   // "Deseja salvar alterações antes de sair?"
    j->close();
    delete j;
}

} // namespace
