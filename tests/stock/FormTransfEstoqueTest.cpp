// The transfer window offscreen: branches, operation and items typed as the user types them,
// the item refusals shown and nothing added, the save, giving up with Esc, and the
// consultation page.
#include "TransferenciaTeste.h"

#include "framework/input/DestaqueCampo.h"
#include "stock/transfers/FormTransfEstoque.h"
#include "support/EscolhaPesquisa.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace {

class FormTransfEstoqueTest : public TransferenciaTeste {
protected:
    void SetUp() override
    {
        TransferenciaTeste::SetUp();
        UsuarioLogado = QStringLiteral("zorvane");
        ExecutarComando(QStringLiteral("delete from tribtransf"));
        ExecutarComando(QStringLiteral("insert into tribtransf (tribtransforigempparcod, tribtransfdestempparcod, tribtransfprincopnfcod) "
                                       "values (9201, 9202, 51)"));
    }
    static void Digitar(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        e->setText(texto);
    }
    static void Item(TFormTransfEstoque *j, const QString &produto, const QString &qtde)
    {
        Digitar(j->Edit10, produto);
        QTest::keyClick(j->Edit10, Qt::Key_Return);
        j->EditQtde->setFocus();
        j->EditQtde->setText(qtde);
        QTest::keyClick(j->EditQtde, Qt::Key_Return);
    }
    void Cabecalho(TFormTransfEstoque *j)
    {
        j->tbNovo->click();
        Digitar(j->EditEmpOrigCod, QStringLiteral("9201"));
        Digitar(j->DBEditEmpDestCod, QStringLiteral("9202"));
        Digitar(j->DBEdit9, QStringLiteral("51"));
        j->cbModelo->setFocus();
    }
};

TEST_F(FormTransfEstoqueTest, ItensDigitadosEGravados)
{
    QPointer<TFormTransfEstoque> j = abrir<TFormTransfEstoque>();
    EXPECT_FALSE(j->tbGravar->isEnabled());
    Cabecalho(j);
    EXPECT_EQ(j->EditEmpOrigDes->text(), QStringLiteral("MATRIZ SP"));
    EXPECT_EQ(j->EditEmpDestFan->text(), QStringLiteral("FILIAL"));
    EXPECT_EQ(j->EditOpNFDes->text(), QStringLiteral("TRANSFERENCIA - GC"));
    Item(j, QStringLiteral("92002"), QStringLiteral("5"));
    resp.responderCom(EscolherNaLista(QStringLiteral("UNIDADE"), 3));   // two packagings: the list asks which
    Item(j, QStringLiteral("92001"), QStringLiteral("3"));
    ASSERT_EQ(j->DBGrid2->rowCount(), 2);
    EXPECT_EQ(j->DBGrid2->item(0, 2)->text(), QStringLiteral("FEIJAO"));
    EXPECT_EQ(j->DBGrid2->item(1, 6)->text(), QStringLiteral("6,00"));
    EXPECT_EQ(j->PainelItens->text(), QStringLiteral("Qtde. Itens: 2"));
    EXPECT_EQ(j->PainelTotal->text(), QStringLiteral("Valor Total: 16,00"));
    // the same product again in the same packaging: changed
    resp.responder(QStringLiteral("Alterar"));
    Item(j, QStringLiteral("92002"), QStringLiteral("4"));
    EXPECT_EQ(j->DBGrid2->rowCount(), 2);
    EXPECT_EQ(j->DBGrid2->item(0, 7)->text(), QStringLiteral("4"));
    // refusals: shown, nothing added
    const struct {
        const char *produto, *qtde, *mensagem;
    } recusas[] = {{"92003", "2,5", "O sistema está configurado para utilizar somente quantidades inteiras."},
                   {"92003", "51", "A quantidade Disponível é menor que a quantidade informada!"},
                   {"92003", "0", "A quantidade do item deve ser maior que zero!"}};
    for (const auto &r : recusas) {
        resp.responder(QStringLiteral("OK"));
        Item(j, QString::fromLatin1(r.produto), QString::fromLatin1(r.qtde));
        EXPECT_TRUE(resp.ultimoTexto().contains(QString::fromUtf8(r.mensagem))) << resp.ultimoTexto().toStdString();
        EXPECT_EQ(j->DBGrid2->rowCount(), 2);
    }
    j->EditQtde->clear();
    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Transferência gravada: Nota 101"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 101")), 2);
    EXPECT_FALSE(j->tbGravar->isEnabled());
    EXPECT_TRUE(j->tbNovo->isEnabled());
    // the consultation of the day
    j->PageControl->setCurrentIndex(1);
    Reativar(j);
    Digitar(j->EditOrigCod, QStringLiteral("9201"));
    Digitar(j->EditDestCod, QStringLiteral("9202"));
    j->bbSelAb->setFocus();
    EXPECT_EQ(j->EditOrigDes->text(), QStringLiteral("MATRIZ"));
    j->bbSelAb->click();
    EXPECT_EQ(j->DBGrid1->rowCount(), 2);
    EXPECT_EQ(j->StatusLanc->text(), QStringLiteral("Número de registros: 2"));
    Digitar(j->EditDestCod, QStringLiteral("9201"));
    j->bbSelAb->setFocus();
    resp.responder(QStringLiteral("OK"));
    j->bbSelAb->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Você deve selecionar empresas diferentes.")));
    EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(QStringLiteral(" | ")).toStdString();
    j->close();
}

// Branches and operation are locked once an item exists.
TEST_F(FormTransfEstoqueTest, FiliaisEOperacaoPresasComItem)
{
    QPointer<TFormTransfEstoque> j = abrir<TFormTransfEstoque>();
    Cabecalho(j);
    Item(j, QStringLiteral("92002"), QStringLiteral("5"));
    resp.responder(QStringLiteral("OK"));
    Digitar(j->DBEditEmpDestCod, QStringLiteral("9201"));
    j->MemoObs->setFocus();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("A Filial não pode ser alterada quando se tem item lançado!")));
    EXPECT_EQ(j->DBEditEmpDestCod->text(), QStringLiteral("9202"));
    Reativar(j);
    resp.responder(QStringLiteral("OK"));
    Digitar(j->DBEdit9, QStringLiteral("53"));
    j->MemoObs->setFocus();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("A Operação não pode ser alterada quando se tem item lançado.")));
    EXPECT_EQ(j->Transferencia().operacao, 51);
    EXPECT_EQ(j->Transferencia().destino, Destino);
    resp.responder(QStringLiteral("Não"));
    j->close();
}

// Esc while typing asks before giving up; the typed items go, nothing is written.
TEST_F(FormTransfEstoqueTest, EscDesisteDaDigitacao)
{
    QPointer<TFormTransfEstoque> j = abrir<TFormTransfEstoque>();
    Cabecalho(j);
    Item(j, QStringLiteral("92002"), QStringLiteral("5"));
    resp.responder(QStringLiteral("Não"));
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_TRUE(j->Editando());
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Deseja realmente desistir da operação?")));
    EXPECT_FALSE(j->Editando());
    EXPECT_EQ(j->DBGrid2->rowCount(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    j->close();
}

// A blank opens the lists: the operations the transfer rules allow for the pair, the products
// of the sending branch with their packagings.
TEST_F(FormTransfEstoqueTest, ListasPeloEspaco)
{
    QPointer<TFormTransfEstoque> j = abrir<TFormTransfEstoque>();
    j->tbNovo->click();
    Digitar(j->EditEmpOrigCod, QStringLiteral("9201"));
    Digitar(j->DBEditEmpDestCod, QStringLiteral("9202"));
    j->DBEdit9->setFocus();
    resp.responderCom(EscolherNaLista(QStringLiteral("TRANSF"), 1));
    QTest::keyClick(j->DBEdit9, Qt::Key_Space);
    EXPECT_EQ(j->DBEdit9->text(), QStringLiteral("51"));
    EXPECT_EQ(j->EditOpNFDes->text(), QStringLiteral("TRANSFERENCIA - GC"));
    Reativar(j);
    j->Edit10->setFocus();
    resp.responderCom(EscolherNaLista(QStringLiteral("FEIJAO"), 2));
    QTest::keyClick(j->Edit10, Qt::Key_Space);
    EXPECT_EQ(j->Edit10->text(), QStringLiteral("92002"));
    EXPECT_EQ(j->EditProDes->text(), QStringLiteral("FEIJAO"));
    EXPECT_EQ(j->EditQtdeDisp->text(), QStringLiteral("50"));
    resp.responder(QStringLiteral("Não"));   // still typing: closing asks to save
    j->close();
}

// The list buttons refuse as the code edits do and take the user to the field to fill; a
// refused item focuses its field; closing while typing asks to save (Cancel stays).
TEST_F(FormTransfEstoqueTest, BotoesDeListaFocoDaRecusaEFechamento)
{
    QPointer<TFormTransfEstoque> j = abrir<TFormTransfEstoque>();
    for (QToolButton *b : {j->bbEmpOrig, j->bbEmpDest, j->bbOpNF, j->bbTransp, j->bbVei}) EXPECT_FALSE(b->isEnabled());
    j->tbNovo->click();
    for (QToolButton *b : {j->bbEmpOrig, j->bbEmpDest, j->bbOpNF, j->bbTransp, j->bbVei}) EXPECT_TRUE(b->isEnabled());
    resp.responder(QStringLiteral("OK"));
    j->bbOpNF->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Selecione a Empresa Origem.")));
    EXPECT_EQ(j->focusWidget(), j->EditEmpOrigCod);
    Reativar(j);
    Digitar(j->EditEmpOrigCod, QStringLiteral("9201"));
    j->MemoObs->setFocus();
    resp.responder(QStringLiteral("OK"));
    j->bbOpNF->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Selecione a Empresa Destino."))) << resp.textos().join(u'|').toStdString();
    EXPECT_EQ(j->focusWidget(), j->DBEditEmpDestCod);
    Reativar(j);
    resp.responderCom(EscolherNaLista(QStringLiteral("FILIAL"), 2));
    j->bbEmpDest->click();
    EXPECT_EQ(j->DBEditEmpDestCod->text(), QStringLiteral("9202"));
    EXPECT_EQ(j->EditEmpDestDes->text(), QStringLiteral("FILIAL RJ"));
    Reativar(j);
    resp.responderCom(EscolherNaLista(QStringLiteral("TRANSF"), 1));
    j->bbOpNF->click();
    EXPECT_EQ(j->Transferencia().operacao, 51);
    Reativar(j);
    // refused items: the quantity above the available goes back to the quantity, a zero to the product
    const struct {
        const char *qtde;
        QLineEdit *TFormTransfEstoque::*campo;
    } casos[] = {{"51", &TFormTransfEstoque::EditQtde}, {"0", &TFormTransfEstoque::Edit10}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.qtde);
        resp.responder(QStringLiteral("OK"));
        Item(j, QStringLiteral("92002"), QString::fromLatin1(c.qtde));
        EXPECT_EQ(j->focusWidget(), (j.data()->*c.campo));
        Reativar(j);
    }
    Item(j, QStringLiteral("92002"), QStringLiteral("5"));
    ASSERT_EQ(j->DBGrid2->rowCount(), 1);
    resp.responder(QStringLiteral("OK"));
    j->bbEmpOrig->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("A Filial não pode ser alterada quando se tem item lançado!")))
        << resp.textos().join(u'|').toStdString();
    Reativar(j);
    // the consultation's filters fold away and back
    EXPECT_FALSE(j->GroupFiltro->isHidden());
    j->Image3->click();
    EXPECT_TRUE(j->GroupFiltro->isHidden());
    j->Image3->click();
    EXPECT_FALSE(j->GroupFiltro->isHidden());
    // closing while typing: Cancel stays, No leaves without saving
    resp.responder(QStringLiteral("Cancelar"));
    j->close();
    ASSERT_TRUE(j);
    EXPECT_TRUE(j->isVisible());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Deseja salvar alterações antes de sair?")));
    resp.responder(QStringLiteral("Não"));
    j->close();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
}

// The carrier and the vehicle through their code lookups: a typed code is described when left,
// a blank lists them (the vehicle's description and plate), a code that is not one lists them
// too; the branches' blank lists the companies and the branch is then taken as typed.
TEST_F(FormTransfEstoqueTest, TransportadoraEVeiculoPelosLookups)
{
    ExecutarComando(QStringLiteral("insert into tforn (tforcod) values ('TR') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parmuncod) values (9291, 'TRANSPORTES RAPIDO', 'RAPIDO', 9201)"));
    ExecutarComando(QStringLiteral("insert into forn (forparcod, fortforcod) values (9291, 'TR')"));
    ExecutarComando(QStringLiteral("insert into vei (veicod, veides, veiplaca) values (9281, 'CAMINHAO BAU', 'ABC1D23'), "
                                   "(9282, 'VAN CARGA', 'XYZ9K87')"));
    QPointer<TFormTransfEstoque> j = abrir<TFormTransfEstoque>();
    j->tbNovo->click();
    j->EditEmpOrigCod->setFocus();
    resp.responderCom(EscolherNaLista(QStringLiteral("MATRIZ"), 2));
    QTest::keyClick(j->EditEmpOrigCod, Qt::Key_Space);
    EXPECT_EQ(j->EditEmpOrigCod->text(), QStringLiteral("9201"));
    EXPECT_EQ(j->EditEmpOrigFan->text(), QStringLiteral("MATRIZ"));
    EXPECT_EQ(j->Transferencia().origem, Origem);
    Reativar(j);
    Digitar(j->DBEditTranspCod, QStringLiteral("9291"));
    j->MemoObs->setFocus();
    EXPECT_EQ(j->EditTranspDes->text(), QStringLiteral("TRANSPORTES RAPIDO"));
    Digitar(j->DBEditVeiCod, QStringLiteral("9282"));
    j->MemoObs->setFocus();
    EXPECT_EQ(j->EditVeiDes->text(), QStringLiteral("VAN CARGA"));
    EXPECT_EQ(j->EditVeiPlaca->text(), QStringLiteral("XYZ9K87"));
    j->DBEditVeiCod->setFocus();
    resp.responderCom(EscolherNaLista(QStringLiteral("CAMINHAO"), 1));
    QTest::keyClick(j->DBEditVeiCod, Qt::Key_Space);
    EXPECT_EQ(j->DBEditVeiCod->text(), QStringLiteral("9281"));
    EXPECT_EQ(j->EditVeiDes->text(), QStringLiteral("CAMINHAO BAU"));
    EXPECT_EQ(j->EditVeiPlaca->text(), QStringLiteral("ABC1D23"));
    Reativar(j);
    // a vehicle that does not exist opens the list
    Digitar(j->DBEditVeiCod, QStringLiteral("9999"));
    resp.responderCom(EscolherNaLista(QStringLiteral("VAN"), 1));
    j->MemoObs->setFocus();
    EXPECT_EQ(j->DBEditVeiCod->text(), QStringLiteral("9282"));
    EXPECT_EQ(j->EditVeiPlaca->text(), QStringLiteral("XYZ9K87"));
    Reativar(j);
    resp.responder(QStringLiteral("Não"));
    j->close();
}

// A carrier or vehicle code typed and saved at once (the toolbar button takes no focus, so the
// edit's exit never runs) is refused with the field's name, the focus stays there and nothing
// is written; known codes then save. The consultation's list buttons open the companies.
TEST_F(FormTransfEstoqueTest, CodigoDigitadoEGravadoDeImediatoEBotoesDaConsulta)
{
    ExecutarComando(QStringLiteral("insert into tforn (tforcod) values ('TR') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parmuncod) values (9291, 'TRANSPORTES RAPIDO', 'RAPIDO', 9201), "
                                   "(9293, 'ATACADO AMIGO', 'AMIGO', 9201) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into forn (forparcod, fortforcod) values (9291, 'TR'), (9293, null) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into vei (veicod, veides, veiplaca) values (9281, 'CAMINHAO BAU', 'ABC1D23') on conflict do nothing"));
    QPointer<TFormTransfEstoque> j = abrir<TFormTransfEstoque>();
    Cabecalho(j);
    Item(j, QStringLiteral("92002"), QStringLiteral("5"));
    ASSERT_EQ(j->DBGrid2->rowCount(), 1);
    const auto teclar = [&](QLineEdit *e, const QString &codigo) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, codigo);
    };
    const struct {
        const char *caso;
        QLineEdit *TFormTransfEstoque::*edit;
        const char *codigo, *rotulo;
    } casos[] = {
        {"transportadora inexistente", &TFormTransfEstoque::DBEditTranspCod, "9299", "Transportadora"},
        {"fornecedor que não é transportadora", &TFormTransfEstoque::DBEditTranspCod, "9293", "Transportadora"},
        {"veículo inexistente", &TFormTransfEstoque::DBEditVeiCod, "9299", "Veículo"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QLineEdit *e = j.data()->*c.edit;
        teclar(e, QString::fromLatin1(c.codigo));
        resp.responder(QStringLiteral("OK"));
        QTest::mouseClick(j->tbGravar, Qt::LeftButton);
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("\nCódigo \"%1\" inexistente!").arg(QString::fromUtf8(c.rotulo))))
            << resp.ultimoTexto().toStdString();
        EXPECT_TRUE(j->Editando());
        Reativar(j);
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(Contar(QStringLiteral("select (select count(*) from nf) + (select count(*) from nfi) + (select count(*) from estmv)")), 0);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
    }
    // existing codes typed and saved at once
    teclar(j->DBEditTranspCod, QStringLiteral("9291"));
    j->DBEditVeiCod->setFocus();
    EXPECT_EQ(j->EditTranspDes->text(), QStringLiteral("TRANSPORTES RAPIDO"));
    teclar(j->DBEditVeiCod, QStringLiteral("9281"));
    resp.responder(QStringLiteral("OK"));
    QTest::mouseClick(j->tbGravar, Qt::LeftButton);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Transferência gravada: Nota 101"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nftranspcod || '/' || nfveicod from nf where nfempparcod = 9201 and nfnum = 101"))),
              QStringLiteral("9291/9281"));
    Reativar(j);

    // the consultation's branches from their list buttons (by trade name)
    j->PageControl->setCurrentIndex(1);
    resp.responderCom(EscolherNaLista(QStringLiteral("MATRIZ"), 1));
    QTest::mouseClick(j->bbOrig, Qt::LeftButton);
    EXPECT_EQ(j->EditOrigCod->text(), QStringLiteral("9201"));
    EXPECT_EQ(j->EditOrigDes->text(), QStringLiteral("MATRIZ"));
    Reativar(j);
    resp.responderCom(EscolherNaLista(QStringLiteral("FILIAL"), 1));
    QTest::mouseClick(j->bbDest, Qt::LeftButton);
    EXPECT_EQ(j->EditDestCod->text(), QStringLiteral("9202"));
    EXPECT_EQ(j->EditDestDes->text(), QStringLiteral("FILIAL"));
    Reativar(j);
    QTest::mouseClick(j->bbSelAb, Qt::LeftButton);
    EXPECT_EQ(j->StatusLanc->text(), QStringLiteral("Número de registros: 1"));
    EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(u'|').toStdString();
    j->close();
}

} // namespace

namespace {
// As the user types the header: Alt+N, the origin's code, Tab, the destination's code, Tab.
// Tab passes the list buttons and the read-only names, so each code lands in its own field
// and is described; the field left loses its highlight.
TEST_F(FormTransfEstoqueTest, TabDeCodigoEmCodigoNoCabecalho)
{
    QPointer<TFormTransfEstoque> j = abrir<TFormTransfEstoque>();
    Usuario u(j);
    u.atalho('N');
    ASSERT_EQ(Usuario::foco(), j->EditEmpOrigCod);
    u.digitar(QStringLiteral("9201"));
    u.tab();
    EXPECT_EQ(Usuario::foco(), j->DBEditEmpDestCod) << Usuario::nomeFoco().toStdString();
    u.digitar(QStringLiteral("9202"));
    u.tab();
    EXPECT_EQ(j->EditEmpOrigCod->text(), QStringLiteral("9201"));
    EXPECT_EQ(j->DBEditEmpDestCod->text(), QStringLiteral("9202"));
    EXPECT_EQ(j->EditEmpOrigDes->text(), QStringLiteral("MATRIZ SP"));
    EXPECT_EQ(j->EditEmpDestFan->text(), QStringLiteral("FILIAL"));
    EXPECT_EQ(Usuario::foco(), j->DBEdit9) << "on to the operation: " << Usuario::nomeFoco().toStdString();
    EXPECT_FALSE(DestacadoCampo(j->EditEmpOrigCod)) << "the origin left";
    EXPECT_FALSE(DestacadoCampo(j->DBEditEmpDestCod)) << "the destination left";
    // Shift+Tab back to the destination, past the origin's names and buttons
    u.tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Usuario::foco(), j->DBEditEmpDestCod);
    u.tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Usuario::foco(), j->EditEmpOrigCod);
    resp.responder(QStringLiteral("Não"));   // still typing: closing asks to save
    j->close();
}
} // namespace

namespace {
// The consultation's filters by keys: Tab from "Filial destino" lands on "Selecionar", which
// Enter then runs.
TEST_F(FormTransfEstoqueTest, TabDaFilialDestinoChegaASelecionar)
{
    QPointer<TFormTransfEstoque> j = abrir<TFormTransfEstoque>();
    j->PageControl->setCurrentIndex(1);
    Usuario u(j);
    j->EditDestCod->setFocus();
    ASSERT_EQ(Usuario::foco(), j->EditDestCod);
    u.digitar(QStringLiteral("9202"));
    u.tab();
    EXPECT_EQ(j->EditDestDes->text(), QStringLiteral("FILIAL"));
    EXPECT_EQ(Usuario::foco(), j->bbSelAb) << Usuario::nomeFoco().toStdString();
    j->close();
}
} // namespace
