// The windows of held-back stock offscreen: "Avarias" changes the pending quantity with
// Enter after its question, the divergent grid writes a row when it is left (not over a value
// changed meanwhile), the pending maintenance releases the typed quantities.
#include "TransferenciaTeste.h"

#include "stock/pending/FormAvarias.h"
#include "stock/pending/FormManEstPend.h"
#include "stock/pending/FormMnQtdeDiverg.h"
#include "support/EscolhaPesquisa.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Drives three windows over the stock rows of branch 9201 and checks each result twice, in the
// widgets and in the est table. Answers to dialogs are queued in resp before the action that
// raises them and are used in the order queued. Much of the behaviour hangs on focus or the
// current cell moving, so the tests set a value and then move away from it to trigger the lookup
// or the write.
class FormEstoquePendenteTest : public TransferenciaTeste {
protected:
    // The user name is set after the base SetUp, so whatever the base does there cannot replace
    // it.
    void SetUp() override
    {
        TransferenciaTeste::SetUp();
        UsuarioLogado = QStringLiteral("zorvane");
    }
    // Reads the stored quantity straight from est, so an assertion cannot pass on a value the
    // window merely displays.
    static int Pendente(int produto)
    {
        return Contar(QStringLiteral("select estqtdepend from est where estempparcod = 9201 and estprocod = :0"), produto);
    }
};

TEST_F(FormEstoquePendenteTest, AvariasAlteraAQuantidadePendente)
{
    QPointer<TFormAvarias> j = abrir<TFormAvarias>();
    j->EditPro->setFocus();
    j->EditPro->setText(QStringLiteral("92002"));
    // Leaving EditPro is what looks the product up; setText alone would leave the description and
    // the available quantity unfilled for the next two checks.
    j->EditQtdePend->setFocus();
    EXPECT_EQ(j->EditProDes->text(), QStringLiteral("FEIJAO"));
    EXPECT_EQ(j->EditQtdeDisp->text(), QStringLiteral("50"));
    j->EditQtdePend->setText(QStringLiteral("5"));
    // Both answers must be queued before the key press: "Sim" goes to the question, "OK" to the
    // message that confirms the change.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    QTest::keyClick(j->EditQtdePend, Qt::Key_Return);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Quantidade alterada.")));
    EXPECT_EQ(Pendente(92002), 5);
    // The change also records one stock movement, besides updating est.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvhistorico = 'LANCAMENTO DE AVARIAS'")), 1);
    Reativar(j);
    j->EditPro->setText(QStringLiteral("92002"));
    j->EditQtdePend->setFocus();
    // An empty quantity is refused before the question is reached, so a single "OK" is enough and
    // the 5 stored above stays.
    j->EditQtdePend->clear();
    resp.responder(QStringLiteral("OK"));
    QTest::keyClick(j->EditQtdePend, Qt::Key_Return);
    EXPECT_TRUE(resp.ultimoTexto().contains(kMensagemQtdePendenteInvalida));
    EXPECT_EQ(Pendente(92002), 5);
    // a blank in the product opens the list
    Reativar(j);
    j->EditPro->setFocus();
    j->EditPro->clear();
    resp.responderCom(EscolherNaLista(QStringLiteral("OLEO"), 1));
    QTest::keyClick(j->EditPro, Qt::Key_Space);
    EXPECT_EQ(j->EditPro->text(), QStringLiteral("92003"));
    EXPECT_EQ(j->EditProDes->text(), QStringLiteral("OLEO"));
    j->close();
}

TEST_F(FormEstoquePendenteTest, DivergenteGravadoAoSairDaLinha)
{
    QPointer<TFormMnQtdeDiverg> j = abrir<TFormMnQtdeDiverg>();
    // An ASSERT, because the item() calls below would return null on a shorter grid and crash the
    // test.
    ASSERT_EQ(j->Grade->rowCount(), 3);
    EXPECT_EQ(j->Grade->item(1, 2)->text(), QStringLiteral("FEIJAO"));
    // The row must be current before it is edited: the write happens when the current cell goes
    // from row 1 to row 2, not when the text changes.
    j->Grade->setCurrentCell(1, 3);
    j->Grade->item(1, 3)->setText(QStringLiteral("1"));
    j->Grade->setCurrentCell(2, 3);
    EXPECT_EQ(Contar(QStringLiteral("select estqtdediverg from est where estempparcod = 9201 and estprocod = 92002")), 1);
    // another station changed the row meanwhile: refused, the grid shows the stored value
    ExecutarComando(QStringLiteral("update est set estqtdediverg = 7 where estempparcod = 9201 and estprocod = 92003"));
    // The grid was filled before the update to 7, so this row still works from the older value.
    // Typing 2 and moving to row 0 must neither overwrite the 7 nor leave the 2 on screen.
    j->Grade->item(2, 3)->setText(QStringLiteral("2"));
    resp.responder(QStringLiteral("OK"));
    j->Grade->setCurrentCell(0, 3);
    EXPECT_TRUE(resp.ultimoTexto().contains(kMensagemDivergenteAlterada));
    EXPECT_EQ(Contar(QStringLiteral("select estqtdediverg from est where estempparcod = 9201 and estprocod = 92003")), 7);
    EXPECT_EQ(j->Grade->item(2, 3)->text(), QStringLiteral("7"));
    // a click on a title searches the column
    resp.responderCom([](QWidget *d) {
        auto *dialogo = qobject_cast<QInputDialog *>(d);
        // This ASSERT returns from the lambda only; on failure the dialog is not accepted here and
        // the test body carries on.
        ASSERT_TRUE(dialogo);
        EXPECT_EQ(dialogo->labelText(), QStringLiteral("Informe (o/a) Descrição."));
        dialogo->setTextValue(QStringLiteral("oleo"));
        dialogo->accept();
    });
    j->BuscarNaColuna(2);
    // Row 0 was current after the previous move, so reaching row 2 proves the search moved the
    // selection. It also shows that lower-case "oleo" finds "OLEO".
    EXPECT_EQ(j->Grade->currentRow(), 2);
    j->close();
}

TEST_F(FormEstoquePendenteTest, ManutencaoLiberaOsDigitados)
{
    // Only two products get a pending quantity, which is why "Nova" lists two rows and 92003 is
    // not among them.
    ExecutarComando(QStringLiteral("update est set estqtdepend = 5 where estempparcod = 9201 and estprocod in (92001, 92002)"));
    QPointer<TFormManEstPend> j = abrir<TFormManEstPend>();
    EXPECT_FALSE(j->tbGravar->isEnabled());
    j->tbNova->click();
    ASSERT_EQ(j->Grade->rowCount(), 2);
    EXPECT_TRUE(j->Digitando());
    EXPECT_FALSE(j->tbNova->isEnabled());
    // Column 5 takes the quantity to release. Row 1 is 92002 with 5 pending, so 6 is refused with
    // one message and no question, and typing goes on.
    j->Grade->item(1, 5)->setText(QStringLiteral("6"));
    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("As quantidades não pode ser maior que que as quatidades pendentes do produto.")));
    EXPECT_EQ(Pendente(92002), 5);
    // Releasing 3 of the 5 leaves 2 pending. Row 0 has nothing typed, so 92001 keeps its 5 and is
    // not released in full by default.
    j->Grade->item(1, 5)->setText(QStringLiteral("3"));
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Produtos liberados com sucesso!")));
    EXPECT_EQ(Pendente(92001), 5);
    EXPECT_EQ(Pendente(92002), 2);
    EXPECT_FALSE(j->Digitando());
    j->close();
}

// The damage-invoice destination posts nothing here and hands over to the other outgoing
// invoices; Esc while typing asks before giving up.
TEST_F(FormEstoquePendenteTest, NotaDeAvariaNaoLancaNada)
{
    // One pending product gives a one-row list, so row 0 below is 92002.
    ExecutarComando(QStringLiteral("update est set estqtdepend = 5 where estempparcod = 9201 and estprocod = 92002"));
    QPointer<TFormManEstPend> j = abrir<TFormManEstPend>();
    j->tbNova->click();
    ASSERT_EQ(j->Grade->rowCount(), 1);
    j->Grade->item(0, 5)->setText(QStringLiteral("3"));
    // The destination is chosen before saving. With this one the save asks once and ends the
    // typing, but the pending 5 and the empty estmv stay as they were, although 3 was typed.
    j->rbNotaAvaria->setChecked(true);
    resp.responder(QStringLiteral("Sim"));
    j->tbGravar->click();
    EXPECT_EQ(Pendente(92002), 5);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 0);
    EXPECT_FALSE(j->Digitando()) << resp.textos().join(QStringLiteral(" | ")).toStdString();
    Reativar(j);
    // The quantity is still pending after the first round, so a second one can start and be given
    // up.
    j->tbNova->click();
    j->rbLiberar->setFocus();   // no cell being typed
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j->rbLiberar, Qt::Key_Escape);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Deseja realmente desistir da operação?")));
    EXPECT_FALSE(j->Digitando()) << resp.textos().join(QStringLiteral(" | ")).toStdString();
    j->close();
}

// The filters describe a typed code, open their list by the button, and narrow "&Nova".
TEST_F(FormEstoquePendenteTest, FiltrosDescrevemEListam)
{
    // The upserts let the setup run over rows that already exist and still force the descriptions
    // checked below. Both products are pending but only 92002 is put in department 9201, so the
    // filter has one row to keep and one to drop.
    for (const char *sql : {"insert into depp (deppcod, deppdes) values (9201, 'MERCEARIA') on conflict (deppcod) do update set deppdes = 'MERCEARIA'",
                            "insert into marcas (marcascod, marcasdes) values (9201, 'TIO JOAO') on conflict (marcascod) do update set marcasdes = 'TIO JOAO'",
                            "update pro set prodeppcod = 9201 where procod = 92002",
                            "update est set estqtdepend = 5 where estempparcod = 9201 and estprocod in (92001, 92002)"})
        ExecutarComando(QString::fromUtf8(sql));
    QPointer<TFormManEstPend> j = abrir<TFormManEstPend>();
    j->EditDep->setFocus();
    j->EditDep->setText(QStringLiteral("9201"));
    // Moving on to the next filter makes the department describe itself, as with the product code
    // in the "Avarias" window.
    j->EditSec->setFocus();
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("EditDepDes"))->text(), QStringLiteral("MERCEARIA"));
    auto *bbMarca = j->findChild<QToolButton *>(QStringLiteral("bbMarca"));
    ASSERT_NE(bbMarca, nullptr);
    resp.responderCom(EscolherNaLista(QStringLiteral("TIO"), 1));
    bbMarca->click();
    EXPECT_EQ(j->EditMarca->text(), QStringLiteral("9201"));
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("EditMarcaDes"))->text(), QStringLiteral("TIO JOAO"));
    Reativar(j);
    // No product is given this brand here, so it is cleared to leave the department as the filter
    // under test.
    j->EditMarca->clear();
    j->tbNova->click();
    ASSERT_EQ(j->Grade->rowCount(), 1);   // the department narrows the list
    EXPECT_EQ(j->Grade->item(0, 0)->text(), QStringLiteral("92002"));
    EXPECT_FALSE(bbMarca->isEnabled());
    // The list is still being typed, so closing asks first; the tests that ended their typing
    // close without an answer.
    resp.responder(QStringLiteral("Não"));
    j->close();
}

} // namespace
