// The separation confirmation window: an order in separation opened, a quantity above the
// served one refused with its message and nothing written, then confirmed to "MT".
#include "logistics/CarregamentoTeste.h"

#include "framework/crud/BarraStatus.h"
#include "logistics/conference/FormConfirmSepPV.h"
#include "support/EscolhaPesquisa.h"
#include "support/ColunasGrade.h"
#include "support/JanelaTeste.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTableWidget>
#include <QToolButton>

namespace {

// One order in "MP" with a single item of 6 at 2.00, belonging to no loading. The classes and
// tests further down build on this same order, so a change to its numbers moves the expected
// values there too.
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
        // Both counters must end at zero. This is also what proves that a step without a queued
        // answer opened no dialog.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        CarregamentoTeste::TearDown();
    }
};

TEST_F(FormConfirmSepPVTest, AcimaDoAtendidoRecusaDepoisConfirma)
{
    TFormConfirmSepPV janela;
    AbrirComTodosOsDireitos(janela);
    // An order that does not exist gives false and no message.
    EXPECT_FALSE(janela.AbrirPedido(99999));
    ASSERT_TRUE(janela.AbrirPedido(35901));
    ASSERT_EQ(janela.GradeItens->rowCount(), 1);
    // Opening an order leaves it read-only; saving becomes possible after "Alterar".
    EXPECT_FALSE(janela.tbGravar->isEnabled());
    janela.tbAlterarClick();
    EXPECT_TRUE(janela.tbGravar->isEnabled());

    // The cell accepts 8 although 6 were served: this window checks the quantity on saving, not
    // while typing.
    janela.GradeItens->item(0, janela.ColunaSeparada())->setText(QStringLiteral("8"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbGravarClick());
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().trimmed(),
              QStringLiteral("A quantidade atendida no carregamento não pode ser maior que a qtde. atendida no pedido."));
    // Status and quantity are read together, so a save that had changed just one of them would
    // show.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta || ':' || pviqtdeatecar::int from pv join pvi on pvipvcod = pvcod where pvcod = 35901"))),
              QStringLiteral("MP:6"));

    // Still the same edit: the refusal did not end it, so the value is corrected and saved without
    // a new "Alterar". The decimal comma is the form the user types.
    janela.GradeItens->item(0, janela.ColunaSeparada())->setText(QStringLiteral("4,5"));
    // No answer is queued because a successful confirmation asks nothing; the divergence window,
    // in the next test, asks first.
    EXPECT_TRUE(janela.tbGravarClick());
    EXPECT_EQ(janela.LabelStatus->text(), QStringLiteral("MT"));
    EXPECT_FALSE(janela.tbAlterar->isEnabled());
    // 4.5 x 2 = 9, stored in pvvtatecar. The divergence window writes its total to pvvltotalatecar
    // instead.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvtatecar from pv where pvcod = 35901"))), Decimal(9));
}

} // namespace

namespace {

// The divergence is driven by the same calls as the confirmation, but it needs a "Sim" before
// saving and leaves the order in "MP".
TEST_F(FormConfirmSepPVTest, DivergenciaDoPedidoGravaSemMudarStatus)
{
    TFormDivPV janela;
    AbrirComTodosOsDireitos(janela);
    ASSERT_TRUE(janela.AbrirPedido(35901));
    janela.tbAlterarClick();
    janela.GradeItens->item(0, janela.ColunaSeparada())->setText(QStringLiteral("4,5"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    EXPECT_TRUE(janela.tbGravarClick());
    EXPECT_EQ(janela.LabelStatus->text(), QStringLiteral("MP"));
    // The cast to one decimal fixes the text of the quantity, whatever scale the column has.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvvltotalatecar || ':' || pviqtdeatecar::numeric(9,1) from pv "
                                                        "join pvi on pvipvcod = pvcod where pvcod = 35901"))),
              QStringLiteral("9.00:4.5"));
}

} // namespace

namespace {

// The order divergence of an item of 10 in lots 6 and 4: the header, the search by the
// customer's name, the batches of the item, a refusal when the lots do not add up to the
// item and the save of item, lots and loaded value when they do; Esc and closing ask first.
class FormDivPVTest : public FormConfirmSepPVTest {
protected:
    void SetUp() override
    {
        // Must run first: the updates below change the order, item and product it inserts.
        FormConfirmSepPVTest::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf) values (35950, 'MERCEARIA DIVERGENTE', 'DIVERG',"
                                       " '11222333000181'), (35951, 'ZECA VENDEDOR', 'ZECA', '') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat) values (35952, 'VENDA DIVERGENTE', 'VE', 'S')"
                                       " on conflict do nothing"));
        ExecutarComando(QStringLiteral("update pro set proref = 'MAC-5' where procod = 35900"));
        ExecutarComando(QStringLiteral("update pv set pvcliparcod = 35950, pvrcaparcod = 35951, pvopnfcod = 35952, pvcanal = 'TL', pvvltotal = 20"
                                       " where pvcod = 35901"));
        // Filters by order alone, so it has to come before the second item is inserted; run later,
        // it would turn the unserved item into a served one. It raises the item from 6 to 10, the
        // sum of the lots 6 and 4.
        ExecutarComando(QStringLiteral("update pvi set pviqtde = 10, pviqtdeate = 10, pviqtdeatecar = 10, pviuveun = 'PC', pvivltotal = 20"
                                       " where pvipvcod = 35901"));
        ExecutarComando(QStringLiteral("insert into pvilote (pvilotepvipvcod, pvilotepvempparcod, pviloteprocod, pviloteuvecod, pvilotelotecod,"
                                       " pviloteqtde, pviloteqtdeatecar) values (35901, :0, 35900, 35901, 1, 6, 6), (35901, :0, 35900, 35901, 2, 4, 4)"),
                        Empresa1);
        // an item not served at all is listed by the divergence too
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod) values (35900, 35902) on conflict do nothing"));
        // The same product in another unit, ordered 1 and served 0. Lots are tied to product and
        // unit, so this item has none, which the tests use to see the lot group disappear.
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven)"
                                       " values (35901, :0, 35900, 35902, 1, 0, 0, 3)"),
                        Empresa1);
    }
    static QString Lotes()
    {
        // Gives the separated quantity of each lot in lot order, "1:6 2:4" right after SetUp.
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pvilotelotecod || ':' || pviloteqtdeatecar::int, ' ' order by pvilotelotecod)"
                                                         " from pvilote where pvilotepvipvcod = 35901")));
    }
};

// At the size the window opens with, an item with batches current: the items' and the
// batches' titles whole and their columns in view.
TEST_F(FormDivPVTest, TitulosDasColunasInteiros)
{
    TFormDivPV janela;
    AbrirComTodosOsDireitos(janela);
    AtivarJanela(&janela);
    ASSERT_TRUE(janela.AbrirPedido(35901));
    // The lot grid follows the current item, so the item with lots is made current before anything
    // is measured.
    janela.GradeItens->setCurrentCell(0, 0);
    // Geometry is reliable only after the pending show and layout events have run.
    QCoreApplication::processEvents();
    // isVisible is true only when the window itself is shown, as it is here. Tests that never show
    // the window look at isHidden instead.
    ASSERT_TRUE(janela.GrupoLotes->isVisible());
    for (QTableWidget *g : {janela.GradeItens, janela.GradeLotes}) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_EQ(TitulosCortados(g), QStringList());
        EXPECT_TRUE(ColunasEmVista(g)) << g->horizontalHeader()->length() << " in " << g->viewport()->width();
    }
}

// An order of three items typed in "Pedido" with Return, at the size the window opens with: the
// items' grid shows its three rows whole above the batches of the current item.
TEST_F(FormDivPVTest, GradeDeItensMostraTodasAsLinhas)
{
    // The unit has to exist before the third item refers to it.
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod) values (35900, 35903) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven)"
                                   " values (35901, :0, 35900, 35903, 2, 2, 2, 1)"),
                    Empresa1);
    TFormDivPV janela;
    AbrirComTodosOsDireitos(janela);
    AtivarJanela(&janela);
    // Goes through focus and real key events instead of AbrirPedido, so that the field's own
    // handling of Return and its effect on the layout are covered.
    janela.EditPedido->setFocus();
    QTest::keyClicks(janela.EditPedido, QStringLiteral("35901"));
    QTest::keyClick(janela.EditPedido, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The item with lots, the unserved one and the one added above. With fewer rows the height
    // check below would prove less.
    ASSERT_EQ(janela.GradeItens->rowCount(), 3);
    // the first item, which has batches, clicked
    QTest::mouseClick(janela.GradeItens->viewport(), Qt::LeftButton, {},
                      janela.GradeItens->visualRect(janela.GradeItens->model()->index(0, 0)).center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(janela.GrupoLotes->isVisible());
    // The viewport leaves out the header and the frame, so this is the height really available to
    // rows.
    const int altura = janela.GradeItens->viewport()->height();
    for (int l = 0; l < janela.GradeItens->rowCount(); ++l) {
        SCOPED_TRACE(l);
        // A negative top would mean the grid had scrolled the row partly out of view; the next
        // check does the same for its lower edge.
        EXPECT_GE(janela.GradeItens->rowViewportPosition(l), 0);
        EXPECT_LE(janela.GradeItens->rowViewportPosition(l) + janela.GradeItens->rowHeight(l), altura)
            << janela.width() << "x" << janela.height();
    }
}

TEST_F(FormDivPVTest, LotesDoItemGravadosJuntosOuRecusados)
{
    TFormDivPV janela;
    AbrirComTodosOsDireitos(janela);
    // the search by the customer's name lists the company's orders in separation
    QStringList listados;
    // The handler runs inside tbBuscarClick, while the search window is open. It copies the names
    // listed first and then hands the same dialog to the usual chooser, which picks order 35901.
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        for (int l = 0; l < f->DBGridB->model()->rowCount(); ++l) listados << f->DBGridB->model()->index(l, 3).data().toString();
        EscolherNaLista(QStringLiteral("35901"), 0)(d);
    });
    janela.tbBuscarClick();
    // Compares the whole list, so an extra row in the search fails the test as much as a missing
    // one.
    EXPECT_EQ(listados, QStringList{QStringLiteral("MERCEARIA DIVERGENTE")});
    ASSERT_EQ(janela.EditPedido->text(), QStringLiteral("35901"));
    EXPECT_EQ(janela.LabelCliente->text(), QStringLiteral("35950 MERCEARIA DIVERGENTE"));
    // The document is stored as bare digits and shown with its punctuation.
    EXPECT_EQ(janela.LabelDocumento->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(janela.LabelCanal->text(), QStringLiteral("TL"));
    EXPECT_EQ(janela.LabelValor->text(), QStringLiteral("20,00"));
    EXPECT_EQ(janela.LabelOperacao->text(), QStringLiteral("35952 VENDA DIVERGENTE"));
    EXPECT_EQ(janela.LabelRCA->text(), QStringLiteral("35951 ZECA VENDEDOR"));
    EXPECT_EQ(janela.LabelStatus->text(), QStringLiteral("MP"));
    ASSERT_EQ(janela.GradeItens->rowCount(), 2) << "the item not served is listed too";
    EXPECT_EQ(janela.GradeItens->horizontalHeaderItem(1)->text(), QStringLiteral("Referência"));
    EXPECT_EQ(janela.GradeItens->item(0, 1)->text(), QStringLiteral("MAC-5"));
    EXPECT_EQ(janela.GradeItens->item(0, 4)->text(), QStringLiteral("PC"));
    // Opening the order already makes the first item current, so its lots appear without a click.
    // The window is not shown in this test, hence isHidden.
    EXPECT_FALSE(janela.GrupoLotes->isHidden());
    ASSERT_EQ(janela.GradeLotes->rowCount(), 2);
    janela.GradeItens->setCurrentCell(1, 0);
    EXPECT_TRUE(janela.GrupoLotes->isHidden()) << "an item without batches";
    janela.GradeItens->setCurrentCell(0, 0);

    janela.tbAlterarClick();
    ASSERT_TRUE(janela.editando());
    // The item goes from 10 to 8 while its lots still add up to 10, so they have to be retyped
    // before the save can pass.
    janela.GradeItens->item(0, janela.ColunaSeparada())->setText(QStringLiteral("8"));
    auto &r = RespondedorDialogos::instancia();
    struct Caso {
        const char *lote1, *lote2;
        bool grava;
    };
    // Both cases run in the same edit, and the order matters: 5 + 4 = 9 is refused and keeps the
    // window editing, then 5 + 3 = 8 matches the item and is saved. With the cases swapped, the
    // first save would end the edit.
    for (const Caso &c : {Caso{"5", "4", false}, Caso{"5", "3", true}}) {
        SCOPED_TRACE(c.lote2);
        janela.GradeLotes->item(0, 3)->setText(QString::fromLatin1(c.lote1));
        janela.GradeLotes->item(1, 3)->setText(QString::fromLatin1(c.lote2));
        // "Sim" answers the question asked before saving, and it is consumed in both cases. The
        // refused save then opens a message of its own, which takes the "OK" queued after it.
        r.responder(QStringLiteral("Sim"));
        if (!c.grava) r.responder(QStringLiteral("OK"));
        EXPECT_EQ(janela.tbGravarClick(), c.grava);
        if (!c.grava) {
            // the message box shows the lines; the save's text ends each with CR LF
            EXPECT_EQ(r.ultimoTexto().remove(u'\r').trimmed(), QStringLiteral("Produto :MACARRAO 500G\nQtde    :8,00\nLotes   :9,00"));
            // The lots are still those of SetUp, so the 5 typed for lot 1 was not written on its
            // own.
            EXPECT_EQ(Lotes(), QStringLiteral("1:6 2:4"));
            EXPECT_TRUE(janela.editando());
        }
    }
    EXPECT_FALSE(janela.editando());
    EXPECT_EQ(Lotes(), QStringLiteral("1:5 2:3"));
    // 8 x 2 = 16; the unserved item adds 0 x 3.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotalatecar from pv where pvcod = 35901"))), Decimal(16));
    // The header shows the new total without the order being opened again.
    EXPECT_EQ(janela.LabelValorCar->text(), QStringLiteral("16,00"));

    // Esc in edit asks: "Não" keeps the typed value, "Sim" reads the order again
    janela.tbAlterarClick();
    // 7 is typed but not saved, so the stored quantity remains 8 and the two answers to Esc can be
    // told apart.
    janela.GradeItens->item(0, janela.ColunaSeparada())->setText(QStringLiteral("7"));
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_TRUE(janela.editando());
    EXPECT_EQ(janela.GradeItens->item(0, janela.ColunaSeparada())->text(), QStringLiteral("7"));
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_FALSE(janela.editando());
    // Back to the 8 saved earlier, not to the 10 the order started with.
    EXPECT_EQ(janela.GradeItens->item(0, janela.ColunaSeparada())->text(), QStringLiteral("8"));

    // closing while editing asks to save; "Cancelar" keeps the window
    janela.show();
    janela.tbAlterarClick();
    r.responder(QStringLiteral("Cancelar"));
    // close() returns false when the window ignores the close event, which is how "Cancelar" keeps
    // it open and in edit.
    EXPECT_FALSE(janela.close());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Deseja salvar alterações antes de sair?"));
    EXPECT_TRUE(janela.editando());
    // "Não" gives up the edit and lets the window close, with no second question.
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(janela.close());
}

} // namespace

namespace {

// The confirmation's header shows its eight fields, read with the separated values; the grid
// lists only served items with "Unid."; editing shows "Alterando".
TEST_F(FormDivPVTest, ConfirmacaoMostraOCabecalhoEAlterando)
{
    // The confirmation reads other columns than the divergence. The channel is 'BL' in pvca while
    // pvcanal still holds 'TL', and the separated value of 12 differs from 10 x 2 = 20, so a label
    // filled from the wrong source would show.
    ExecutarComando(QStringLiteral("update pv set pvca = 'BL', pvvtate = 20, pvvtatecar = 12, pvparcod = 35951 where pvcod = 35901"));
    TFormConfirmSepPV janela;
    AbrirComTodosOsDireitos(janela);
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("35901"), 0));
    janela.tbBuscarClick();
    ASSERT_EQ(janela.EditPedido->text(), QStringLiteral("35901"));
    EXPECT_EQ(janela.LabelCodigo->text(), QStringLiteral(" Código => 35901"));
    EXPECT_EQ(janela.LabelCliente->text(), QStringLiteral("35950 MERCEARIA DIVERGENTE"));
    EXPECT_EQ(janela.LabelDocumento->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(janela.LabelCanal->text(), QStringLiteral("BL"));
    EXPECT_EQ(janela.LabelValor->text(), QStringLiteral("20,00"));
    // 12,00 is the value stored in pvvtatecar; opening the order does not recalculate it from the
    // items.
    EXPECT_EQ(janela.LabelValorCar->text(), QStringLiteral("12,00"));
    EXPECT_EQ(janela.LabelOperacao->text(), QStringLiteral("35952 VENDA DIVERGENTE"));
    EXPECT_EQ(janela.LabelRCA->text(), QStringLiteral("35951 ZECA VENDEDOR"));
    // The divergence lists two items for this same order, because it includes the one served 0.
    ASSERT_EQ(janela.GradeItens->rowCount(), 1) << "only the served item";
    // The unit is in column 3 here and in column 4 in the divergence, which has a reference column
    // before it. That is why tests ask the window for ColunaSeparada() instead of using a fixed
    // number.
    EXPECT_EQ(janela.GradeItens->horizontalHeaderItem(3)->text(), QStringLiteral("Unid."));
    EXPECT_EQ(janela.GradeItens->item(0, 3)->text(), QStringLiteral("PC"));
    EXPECT_TRUE(janela.GrupoLotes->isHidden()) << "the confirmation shows no batches";
    janela.tbAlterarClick();
    EXPECT_EQ(TextoPainel(&janela, 1), QStringLiteral("Alterando"));
    // Giving up an edit asks for confirmation, so the answer is queued before Desistir is called.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.Desistir();
    // The panel is cleared when the edit ends; a text left there would tell the user the order is
    // still being changed.
    EXPECT_EQ(TextoPainel(&janela, 1), QString());
}

} // namespace
