// The loading divergences window: the loaded quantity typed per product and apportioned over
// its items, a quantity above what is served refused, the batch check stopping the save, and
// a save that takes out of the loading the order left with nothing.
#include "logistics/CarregamentoTeste.h"

#include "framework/crud/BarraStatus.h"
#include "logistics/conference/FormDivCar.h"
#include "support/ColunasGrade.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the loading divergences window against a real database: SetUp writes one loading with
// three orders, a test edits quantities through the window's own widgets, and the outcome is read
// back from the grids and by SQL. Dialogs are answered from a shared queue, so an answer has to be
// queued before the action that raises its dialog. TearDown fails a test that met a dialog it did
// not expect or left an answer unused, which makes the number of dialogs part of what is tested.
// The figures in the tests come from the rows of SetUp, so changing a quantity or price there
// changes the expected texts.
class FormDivCarTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        // The responder is a single instance shared by the tests, so leftovers of an earlier one
        // are dropped before this one queues anything.
        RespondedorDialogos::instancia().limpar();
        // Products, units and batches tolerate being there already, while the orders further down
        // have no such clause and need their codes free.
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (35900, 'AAA DIVERGENCIA'), (35910, 'BBB DIVERGENCIA') "
                                       "on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes) values (35900, 35901, 'FD'), (35910, 35911, 'CX') "
                                       "on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes) values "
                                       "(35901, 35910, 'P1', current_date, 'LOTE UM'), (35902, 35910, 'P2', current_date, 'LOTE DOIS') "
                                       "on conflict do nothing"));
        carregamento = InserirCarregamento(Empresa1, QStringLiteral("MP"));
        // The three orders start in the loading with status MP; the last test depends on 35903
        // holding a single item, so that zeroing it empties the order.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvsta) values (35901, :0, :1, 'MP'), "
                                       "(35902, :2, :3, 'MP'), (35903, :4, :5, 'MP')"),
                        QVariantList{Empresa1, carregamento, Empresa1, carregamento, Empresa1, carregamento});
        // product A served 10, 5 and 5; product B 6 in the first order, with two batches
        ExecutarComando(QStringLiteral(
                            "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven) values "
                            "(35901, :0, 1, 35900, 35901, 10, 10, 10, 2), (35902, :1, 1, 35900, 35901, 5, 5, 5, 2), "
                            "(35903, :2, 1, 35900, 35901, 5, 5, 5, 2), (35901, :3, 2, 35910, 35911, 6, 6, 6, 3)"),
                        QVariantList{Empresa1, Empresa1, Empresa1, Empresa1});
        // The two batches of 3 add up to the 6 loaded of product 35910; lowering one side alone is
        // what the batch check refuses.
        ExecutarComando(QStringLiteral("insert into pvilote (pvilotepvipvcod, pvilotepvempparcod, pviloteprocod, pviloteuvecod, pvilotelotecod, "
                                       "pviloteqtde, pviloteqtdeatecar) values (35901, :0, 35910, 35911, 35901, 3, 3), (35901, :1, 35910, 35911, 35902, 3, 3)"),
                        QVariantList{Empresa1, Empresa1});
    }
    void TearDown() override
    {
        // Both counts are read after the test body, when its dialogs have already been raised: the
        // first catches a dialog nobody queued an answer for, the second an answer whose dialog
        // never came.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        CarregamentoTeste::TearDown();
    }
    // Reads the displayed text of a column from top to bottom, so comparisons include the
    // formatting, such as "6,00". Each cell of that column must hold an item, since the pointer is
    // used unchecked.
    static QStringList coluna(QTableWidget *g, int c)
    {
        QStringList r;
        for (int l = 0; l < g->rowCount(); ++l) r << g->item(l, c)->text();
        return r;
    }
    static void digitar(QLineEdit *e, const QString &texto)
    {
        // Setting the text does not commit it; the Return key stands for the user confirming the
        // quantity.
        e->setText(texto);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Gives the stored loaded quantities as order/product:quantity, sorted by product and then by
    // order, for example "35901/35900:10". It reads the database and not the grids, so it shows
    // whether a save really wrote something.
    QString carregadas() const
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pvipvcod || '/' || pviprocod || ':' || pviqtdeatecar::int, ' ' "
                                                         "order by pviprocod, pvipvcod) from pvi join pv on pvcod = pvipvcod where pvcod between 35901 and 35903")));
    }
    int carregamento = 0;
};

TEST_F(FormDivCarTest, RateioDoProdutoEGravacao)
{
    TFormDivCar janela;
    AbrirComTodosOsDireitos(janela);
    auto &r = RespondedorDialogos::instancia();
    EXPECT_FALSE(janela.AbrirCarregamento(99999));
    ASSERT_TRUE(janela.AbrirCarregamento(carregamento));
    ASSERT_EQ(coluna(janela.GradeProdutos, 0), (QStringList{"35900", "35910"}));
    // The field shows the product's total over the orders, 10 + 5 + 5, and stays disabled until
    // editing starts.
    EXPECT_EQ(janela.EditQtdeAte->text(), QStringLiteral("20"));
    EXPECT_FALSE(janela.EditQtdeAte->isEnabled());
    janela.tbAlterarClick();
    ASSERT_TRUE(janela.editando());

    r.responder(QStringLiteral("OK"));
    // One above the 20 served: the message appears and the field goes back to its former value
    // instead of keeping 21.
    digitar(janela.EditQtdeAte, QStringLiteral("21"));
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde atendida no pedido."));
    EXPECT_EQ(janela.EditQtdeAte->text(), QStringLiteral("20"));
    digitar(janela.EditQtdeAte, QStringLiteral("14"));
    // Exact proportional shares of 14 would be 7, 3.5 and 3.5. The items get whole quantities, 4
    // for each of the smaller ones and 6 for the first, so that the sum is still 14.
    EXPECT_EQ(coluna(janela.GradeItens, 5), (QStringList{"6,00", "4,00", "4,00"}));

    // the product with batches: 4 loaded, the batches still 3 + 3
    janela.GradeProdutos->setCurrentCell(1, 0);
    // Visibility is asked relative to the window, so the answer does not depend on the window
    // being on screen.
    EXPECT_TRUE(janela.GroupLotes->isVisibleTo(&janela));
    digitar(janela.EditQtdeAte, QStringLiteral("4"));
    // Two answers because a refused save raises two dialogs: the confirmation, then the message
    // naming the product and its batch total.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbGravarClick());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Produto :BBB DIVERGENCIA"))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Lotes   :6,00")));
    // The refusal must leave the database untouched, including the 14 of the other product, which
    // had no error of its own.
    EXPECT_EQ(carregadas(), QStringLiteral("35901/35900:10 35902/35900:5 35903/35900:5 35901/35910:6"));

    // With the first batch at 1 the batches give 1 + 3 = 4, equal to the loaded quantity, and the
    // save asks only for the confirmation.
    janela.GradeLotes->item(0, 3)->setText(QStringLiteral("1"));
    r.responder(QStringLiteral("Sim"));
    ASSERT_TRUE(janela.tbGravarClick());
    EXPECT_FALSE(janela.editando());
    EXPECT_EQ(carregadas(), QStringLiteral("35901/35900:6 35902/35900:4 35903/35900:4 35901/35910:4"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pviloteqtdeatecar::int::text, '+' order by pvilotelotecod) "
                                                        "from pvilote where pvilotepvipvcod = 35901"))),
              QStringLiteral("1+3"));
    // The order's loaded value is recalculated by the save: 6 of the first product at 2 plus 4 of
    // the second at 3 make 24.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotalatecar from pv where pvcod = 35901"))), Decimal(24));
}

// At the size the window opens with on a laptop, a product with batches current: the items'
// and the batches' titles whole and their columns in view side by side.
TEST_F(FormDivCarTest, TitulosDasColunasInteiros)
{
    TFormDivCar janela;
    AbrirComTodosOsDireitos(janela);
    AtivarJanela(&janela);
    ASSERT_TRUE(janela.AbrirCarregamento(carregamento));
    janela.GradeProdutos->setCurrentCell(1, 0);
    // Lets pending layout and resize events run, as the widths measured below would otherwise be
    // those from before the batches group appeared.
    QCoreApplication::processEvents();
    ASSERT_TRUE(janela.GroupLotes->isVisible());
    EXPECT_LE(janela.frameGeometry().width(), janela.screen()->availableGeometry().width());
    for (QTableWidget *g : {janela.GradeProdutos, janela.GradeItens, janela.GradeLotes}) {
        // Puts the grid's name in a failure message, since the same checks run for three grids.
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_EQ(TitulosCortados(g), QStringList());
        EXPECT_TRUE(ColunasEmVista(g)) << g->horizontalHeader()->length() << " in " << g->viewport()->width();
    }
}

TEST_F(FormDivCarTest, PedidoSemNadaSaiDoCarregamento)
{
    TFormDivCar janela;
    AbrirComTodosOsDireitos(janela);
    auto &r = RespondedorDialogos::instancia();
    ASSERT_TRUE(janela.AbrirCarregamento(carregamento));
    janela.tbAlterarClick();
    // by hand: the third order's item goes to 0, so the product's total no longer adds up
    janela.GradeItens->item(2, 5)->setText(QStringLiteral("0"));
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbGravarClick());
    EXPECT_EQ(r.ultimoTexto().trimmed(),
              QStringLiteral("O valor atendido no produto: \"AAA DIVERGENCIA\" não confere com a soma dos valores atendidos nos pedidos."));
    // without "Ratear nos Itens" the typed total changes no item
    janela.CheckRateio->setChecked(false);
    digitar(janela.EditQtdeAte, QStringLiteral("15"));
    EXPECT_EQ(coluna(janela.GradeItens, 5), (QStringList{"10,00", "5,00", "0,00"}));
    r.responder(QStringLiteral("Sim"));
    ASSERT_TRUE(janela.tbGravarClick());
    // The emptied order goes to status AP with loading 0, and the loading it came from is kept in
    // pvcarcodorig.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta || ' ' || pvcarcod || ' ' || pvcarcodorig from pv where pvcod = 35903"))),
              QStringLiteral("AP 0 ") + QString::number(carregamento));
    // An order that still has something loaded stays in the loading with its status unchanged.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta || pvcarcod from pv where pvcod = 35902"))),
              QStringLiteral("MP") + QString::number(carregamento));
}

// Editing shows "Alterando" in the status bar; giving up empties it.
TEST_F(FormDivCarTest, AlterandoNaBarraDeStatus)
{
    TFormDivCar janela;
    AbrirComTodosOsDireitos(janela);
    ASSERT_TRUE(janela.AbrirCarregamento(carregamento));
    EXPECT_EQ(TextoPainel(&janela, 1), QString());
    janela.tbAlterarClick();
    EXPECT_EQ(TextoPainel(&janela, 1), QStringLiteral("Alterando"));
    // Escape while editing asks for confirmation, and the key click is handled before it returns,
    // so the answer is queued first.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_EQ(TextoPainel(&janela, 1), QString());
}

} // namespace
