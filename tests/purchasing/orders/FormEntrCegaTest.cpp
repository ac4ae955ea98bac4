// The blind-receiving window offscreen: a barcode not on the invoice, a count by Enter, the
// save and the approval with their messages.
#include "NotaProdutorTeste.h"

#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/FormPesquisa.h"
#include "purchasing/entry/FormAutRec.h"
#include "purchasing/entry/FormEntrCega.h"
#include "framework/db/AcessoServidor.h"
#include "framework/output/FormImpressoras.h"
#include "support/DesktopTeste.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Runs the blind-receiving window and the receiving authorisation window against invoices that
// each test creates and posts through the producer invoice service. A posted invoice is turned
// into a pending receiving by TServicoLancarEntradaCega, whose code the window then opens, alters,
// saves and approves. Dialog answers are queued before the action that triggers them, and each
// test ends by requiring that none came unexpected. The item panel only takes counts after
// Alterar, so that call comes before the typing in every test that uses it.
class FormEntrCegaTest : public NotaProdutorTeste {
protected:
    // Keeps the two keys apart: nfcod identifies the invoice, codigo the blind receiving created
    // from it.
    struct Recebimento {
        TNotaProdutor nota;
        int nfcod, codigo;
    };
    // with every right of the window: an invoice of 7 of the first product, posted, and its
    // pending blind receiving
    Recebimento receber()
    {
        UsuarioLogado = QStringLiteral("cega2750");
        DarDireitos(UsuarioLogado, QStringLiteral("formentrcega"), true, true, true);
        TServicoNotaProdutor s;
        TNotaProdutor n = Nota(OpGC);
        // The 7 units set the limit the counts are checked against in the first test.
        s.GravarItem(n, Item(ProdA, 7, Decimal(700)));
        s.Postar(n);
        // Contar returns the first value of the query as a number, so here it yields the invoice's
        // key and not a count. The invoice must already be posted when the receiving is launched
        // from it.
        const int nfcod = Contar(QStringLiteral("select nfcod from nf where nfempparcod = 2750 and nfnum = :0"), n.numero);
        return {n, nfcod, TServicoLancarEntradaCega(nfcod).Lancar()};
    }
};

TEST_F(FormEntrCegaTest, ContaGravaEAprova)
{
    auto &r = RespondedorDialogos::instancia();
    // Clears answers and counters left by an earlier test, which the check on naoEsperados at the
    // end would otherwise include.
    r.limpar();
    const auto [n, nfcod, codigo] = receber();
    auto *f = new TFormEntrCega;
    f->definirChaveMenu(QStringLiteral("formentrcega"));
    f->show();
    f->Abrir(codigo);
    EXPECT_EQ(f->EditNF->text(), QString::number(n.numero));
    EXPECT_EQ(f->GridItens->rowCount(), 0);   // nothing counted shows nothing
    f->Alterar();
    f->Editcodpro->setText(QStringLiteral("123"));
    // A barcode that is not on the invoice raises no dialog; the message takes the place of the
    // description.
    f->LerProduto();
    EXPECT_EQ(f->EditProDes->text(), QStringLiteral("Produto não presente nessa Nota Fiscal."));
    f->Editcodpro->setText(QStringLiteral("7892750000012"));
    f->LerProduto();
    f->EditQtdeDevol->setText(QStringLiteral("2"));
    f->EditQtdeConfer->setText(QStringLiteral("10"));
    // What is returned is taken off the count before comparing: 10 counted less 2 returned is 8,
    // above the 7 invoiced, so it is refused. Further down, 9 less 2 is exactly 7 and is accepted
    // without a message.
    r.responder(QStringLiteral("OK"));
    // Enter in the counted quantity is what records the item, so it is the last field filled.
    QTest::keyClick(f->EditQtdeConfer, Qt::Key_Return);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A quantidade informada é SUPERIOR à quantidade requisitada!")));
    f->Editcodpro->setText(QStringLiteral("7892750000012"));
    f->LerProduto();
    f->EditQtdeDevol->setText(QStringLiteral("2"));
    f->EditQtdeConfer->setText(QStringLiteral("9"));
    QTest::keyClick(f->EditQtdeConfer, Qt::Key_Return);
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    // read again: altered brings the count back; cancelled clears the panel
    r.responder(QStringLiteral("Alterar"));
    f->Editcodpro->setText(QStringLiteral("7892750000012"));
    f->LerProduto();
    // The stored figures come back formatted with two decimals, unlike the "9" and "2" that were
    // typed.
    EXPECT_EQ(f->EditQtdeConfer->text(), QStringLiteral("9,00"));
    EXPECT_EQ(f->EditQtdeDevol->text(), QStringLiteral("2,00"));
    // a double click clears a count once confirmed
    r.responder(QStringLiteral("Sim"));
    // Emits the grid's signal directly instead of simulating a mouse double click, so no cell
    // position on screen is needed.
    Q_EMIT f->GridItens->cellDoubleClicked(0, 0);
    EXPECT_EQ(f->GridItens->rowCount(), 0);
    f->Editcodpro->setText(QStringLiteral("7892750000012"));
    f->LerProduto();   // no longer counted: nothing asked
    f->EditQtdeDevol->setText(QStringLiteral("2"));
    f->EditQtdeConfer->setText(QStringLiteral("9"));
    QTest::keyClick(f->EditQtdeConfer, Qt::Key_Return);
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    // read again and deleted: the count leaves the grid
    r.responder(QStringLiteral("Excluir"));
    // Deleting takes two dialogs: the choice between altering and deleting, then its confirmation.
    r.responder(QStringLiteral("Sim"));
    f->Editcodpro->setText(QStringLiteral("7892750000012"));
    f->LerProduto();
    EXPECT_EQ(f->GridItens->rowCount(), 0);
    // Counted once more because the deletion emptied the grid, and the save and approval below
    // need a full count.
    f->Editcodpro->setText(QStringLiteral("7892750000012"));
    f->LerProduto();
    f->EditQtdeDevol->setText(QStringLiteral("2"));
    f->EditQtdeConfer->setText(QStringLiteral("9"));
    QTest::keyClick(f->EditQtdeConfer, Qt::Key_Return);
    EXPECT_FALSE(f->tbImprimir->isEnabled());   // only in browse
    ASSERT_TRUE(f->Gravar());
    // the mirror report of the receiving's invoice
    QList<QPair<QString, QList<QPair<QString, QString>>>> relatorios;
    // Replaces the report viewer with one that only records the name and the parameters, so
    // nothing is rendered. It writes to the local list by reference.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &j, int) { relatorios.append({j.Relatorio(), j.Parametros()}); });
    ASSERT_TRUE(f->tbImprimir->isEnabled());
    f->tbImprimir->click();
    // Puts the default viewer back, since the recorder refers to a list that ends with this test.
    DefinirExibidorRelatorio({});
    ASSERT_EQ(relatorios.size(), 1);
    EXPECT_EQ(relatorios[0].first, QStringLiteral("zb_ficha_entrada_cega"));
    // The parameter carries the invoice's key, nfcod, not the code of the receiving that is open.
    EXPECT_TRUE(relatorios[0].second.contains(QPair<QString, QString>(QStringLiteral("P_ENTRCOD"), QString::number(nfcod))));
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    ASSERT_TRUE(f->Aprovar());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Entrada Cega aprovada com sucesso")));
    // Read from the table rather than the window, to show that the approval was stored; trim drops
    // any padding of the status column.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select trim(entrcegasta) from entrcega where entrcegacodigo = :0"), codigo)), QStringLiteral("A"));
    EXPECT_EQ(r.naoEsperados(), 0);
    f->close();
}

// Esc while altering asks to give up, closing asks to save, leaving the item panel clears it,
// and the panel's labels follow the state.
TEST_F(FormEntrCegaTest, EscFecharEPainelDoItem)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    const auto [n, nfcod, codigo] = receber();
    auto *f = new TFormEntrCega;
    f->definirChaveMenu(QStringLiteral("formentrcega"));
    f->show();
    f->activateWindow();
    // Without an active window Qt gives no widget the focus, and the focus steps below would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->Abrir(codigo);
    const auto rotulos = f->PainelItem->findChildren<QLabel *>();
    // An empty list would let both label loops pass without checking anything.
    ASSERT_FALSE(rotulos.isEmpty());
    for (QLabel *l : rotulos) EXPECT_FALSE(l->isEnabled());
    f->Alterar();
    for (QLabel *l : rotulos) EXPECT_TRUE(l->isEnabled());
    // typed in the panel, the focus leaving it for the grid: cleared
    f->EditQtdeDevol->setFocus();
    ASSERT_TRUE(f->EditQtdeDevol->hasFocus());
    f->EditQtdeDevol->setText(QStringLiteral("2"));
    // Moving between two fields of the panel keeps what was typed; only leaving the panel, as the
    // move to the grid does next, clears it.
    f->EditQtdeConfer->setFocus();
    EXPECT_EQ(f->EditQtdeDevol->text(), QStringLiteral("2"));
    f->GridItens->setFocus();
    EXPECT_EQ(f->EditQtdeDevol->text(), QString());
    // Esc: "No" keeps altering, "Yes" gives up
    r.responder(QStringLiteral("Não"));
    // The focus is on the grid at this point, so the key goes there and must still reach the
    // window's handling of Esc.
    QTest::keyClick(f->GridItens, Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
    // The save button stands for the state: enabled while altering, disabled once the operation is
    // given up.
    EXPECT_TRUE(f->tbGravar->isEnabled());
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(f->GridItens, Qt::Key_Escape);
    EXPECT_FALSE(f->tbGravar->isEnabled());
    EXPECT_EQ(f->EditNF->text(), QString::number(n.numero));   // the receiving still shown
    // closing while altering asks to save; Cancel keeps the window, No closes it
    f->Alterar();
    r.responder(QStringLiteral("Cancelar"));
    // close() returns false when the window refuses it, so after Cancel the window is still
    // altering and the next close asks the same question again.
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")));
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(f->close());
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace

namespace {

// a barcode under two packagings of the invoice opens their list
TEST_F(FormEntrCegaTest, CodigoDeBarrasDeDuasEmbalagensAbreALista)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    UsuarioLogado = QStringLiteral("cega2750");
    DarDireitos(UsuarioLogado, QStringLiteral("formentrcega"), true, true, true);
    // Gives product 27502 a second packaging, 275023, with the barcode that 275022 already has, so
    // the code alone cannot tell which one was read.
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvessegcod, uveestempparcod, uvetipo, uvedispentr, "
                                   "uvedispven, uvecodbar) values (275023, 27502, 'FARDO 12', 'FD', 12, 2750, 2750, 'S', 'S', 'S', '7892750000022') "
                                   "on conflict do nothing"));
    // Builds the invoice here instead of calling receber(), because the second item has to be
    // added between the posting and the launch.
    TServicoNotaProdutor s;
    TNotaProdutor n = Nota(OpGC);
    s.GravarItem(n, Item(ProdB, 5, Decimal(500)));
    s.Postar(n);
    const int nfcod = Contar(QStringLiteral("select nfcod from nf where nfempparcod = 2750 and nfnum = :0"), n.numero);
    // the invoice's item in the second packaging too
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiqtde) "
                                   "select nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, 99, nfiprocod, 275023, 2 from nfi where nfinfcod = :0"),
                    nfcod);
    // Launched after the extra item, so the receiving starts from an invoice that already holds
    // both packagings.
    const int codigo = TServicoLancarEntradaCega(nfcod).Lancar();
    auto *f = new TFormEntrCega;
    f->definirChaveMenu(QStringLiteral("formentrcega"));
    f->show();
    f->Abrir(codigo);
    f->Alterar();
    QStringList embalagens;
    // Runs while the search dialog is open inside LerProduto: it collects the packaging codes
    // offered, then picks one.
    r.responderCom([&embalagens](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p);
        TDataSet &q = *p->QueryLoc;
        for (int i = 0; i < q.quantidadeRegistros(); ++i) embalagens << q.valorNaPosicao(i, *q.campo(1)).toString();
        // Moves the dialog's data set to the second packaging, so Enter on the grid chooses that
        // row and not the one it opened on.
        q.localizar(q.campo(1)->nome(), 275023);
        QTest::keyClick(p->DBGridB, Qt::Key_Return);
        // If Enter did not close the dialog, this does, so LerProduto can return and the checks
        // below report the failure.
        if (p->isVisible()) p->reject();
    });
    f->Editcodpro->setText(QStringLiteral("7892750000022"));
    f->LerProduto();
    // Sorted because the check is about which packagings are offered, not their order.
    embalagens.sort();
    EXPECT_EQ(embalagens, (QStringList{QStringLiteral("275022"), QStringLiteral("275023")}));
    EXPECT_EQ(f->EditEmbDes->text(), QStringLiteral("FARDO 12"));
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(QStringLiteral(" | ")).toStdString();
    f->Gravar();
    r.responder(QStringLiteral("OK"));
    f->close();
}

// the receiving authorisation window: the selection's checks, then the sheet in copies on the
// chosen printer
TEST_F(FormEntrCegaTest, AutorizacaoDeRecebimentoNaJanela)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    UsuarioLogado = QStringLiteral("autrec2750");
    TServicoNotaProdutor s;
    TNotaProdutor n = Nota(OpGC);
    s.GravarItem(n, Item(ProdA, 3, Decimal(300)));
    s.Postar(n);
    DesktopTeste desktop(QStringLiteral("file"));
    auto *f = new TFormAutRec;
    f->show();
    EXPECT_FALSE(f->tbImprimir->isEnabled());
    // Each refusal is followed by filling just the field it names, which fixes the order of the
    // checks: number, then series, then supplier.
    r.responder(QStringLiteral("OK"));
    f->tbSelecionar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o número da nota fiscal.")));
    f->EditNum->setText(QString::number(n.numero));
    r.responder(QStringLiteral("OK"));
    f->tbSelecionar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe a série da nota fiscal.")));
    f->EditSerie->setText(n.serie);
    r.responder(QStringLiteral("OK"));
    f->tbSelecionar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o fornecedor da nota fiscal.")));
    f->EditForn->setText(QString::number(Forn));
    ASSERT_NE(f->EditForn->findChild<TCriadorLookup *>(), nullptr);
    // Calls the lookup attached to the field directly, in place of the user leaving it, so the
    // supplier's description is filled before the selection.
    f->EditForn->findChild<TCriadorLookup *>()->Pesquisar(f->EditForn);
    EXPECT_FALSE(f->EditForDes->text().isEmpty());
    f->tbSelecionar->click();
    ASSERT_EQ(f->GridNF->rowCount(), 1);
    EXPECT_EQ(f->GridNFI->rowCount(), 1);
    ASSERT_TRUE(f->tbImprimir->isEnabled());
    // Chooses output to a file and two copies, so the result can be read back without a printer.
    r.responderCom([](QWidget *d) {
        auto *p = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(p, nullptr);
        p->CheckArq->setChecked(true);
        p->SpinEdit1->setValue(2);
        p->BotaoOK->click();
    });
    f->tbImprimir->click();
    QFile arquivo(PastaAreaTrabalho() + QStringLiteral("/AutorizacaoRecebimento.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray dados = arquivo.readAll();
    // Compared as hex because the sequence contains a zero byte, which would cut a plain string
    // literal short.
    EXPECT_TRUE(dados.startsWith(QByteArray::fromHex("1b78001b501b0f1b321b4f1b2b42")));
    EXPECT_EQ(dados.count("Pagina: 0001"), 1);   // each copy writes the file anew
    // count() includes overlapping matches, so one match means a single line of exactly this
    // length; one character more would already give two.
    EXPECT_EQ(dados.count("_________________"), 1);
    // a changed key closes the selection
    f->EditSerie->setText(QStringLiteral("X"));
    // The sheet must match the key on screen, so editing the series alone disables printing until
    // a new selection is made.
    EXPECT_FALSE(f->tbImprimir->isEnabled());
    EXPECT_EQ(r.naoEsperados(), 0);
    f->close();
}

} // namespace
