// Real costs typed in their window: nothing listed before "Selecio&nar", a company without
// stock never offers "&Alterar", a typed cost reaches only the current company's stock row,
// and Esc in edit drops the typing after asking.
#include "registers/parties/CadastroTeste.h"

#include "pricing/updates/FormAtuCReal.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Each test sets EmpresaAtual before it opens the window, clicks tbSelecionar to fill the grid and
// only then tbAlterar, since the cost cells become editable in edit alone.
class FormAtuCRealTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Parents go in before children: par, then emp and pro, then est, which refers to both.
        // Product 97701 costs 5 in companies 9771 and 9772 alike, so a save that reached too far
        // would show; 9773 gets no est row.
        for (const char *c : {"insert into par (parcod, pardes) values (9771, 'EMPRESA A'), (9772, 'EMPRESA B'), (9773, 'SEM ESTOQUE') on conflict do nothing",
                              "insert into emp (empparcod) values (9771), (9772), (9773) on conflict do nothing",
                              "insert into pro (procod, prodes, proncm, proref) values (97701, 'ARROZ', '10063021', 'R1'), "
                              "(97702, 'FEIJAO', '07133319', 'R2') on conflict do nothing",
                              "insert into est (estempparcod, estprocod, estcre) values (9771, 97701, 5), (9771, 97702, 7), (9772, 97701, 5) "
                              "on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(c));
    }
    // EmpresaAtual is global, so it goes back to 0 here and the next test can't inherit a company.
    void TearDown() override
    {
        EmpresaAtual = 0;
        CadastroTeste::TearDown();
    }
    // Finds a product's row by the code in column 0, so no test depends on the grid's order. It
    // gives -1 when the product isn't listed, and item() has no cell for that row.
    static int linha(TFormAtuCReal *j, int produto)
    {
        for (int i = 0; i < j->DBGrid1->rowCount(); ++i)
            if (j->DBGrid1->item(i, 0)->text().toInt() == produto) return i;
        return -1;
    }
};

TEST_F(FormAtuCRealTest, EmpresaSemEstoqueNaoOfereceAlterar)
{
    EmpresaAtual = 9773;
    QPointer<TFormAtuCReal> j = abrir<TFormAtuCReal>();
    EXPECT_TRUE(j->windowTitle().endsWith(QStringLiteral(" - [ZORVANE]")));
    EXPECT_EQ(j->DBGrid1->rowCount(), 0);
    j->tbSelecionar->click();
    EXPECT_EQ(j->DBGrid1->rowCount(), 0);
    // The selection found no rows, so there is nothing to edit, and the selection itself can't be
    // repeated either.
    EXPECT_FALSE(j->tbAlterar->isEnabled());
    EXPECT_FALSE(j->tbSelecionar->isEnabled());
    delete j;
}

TEST_F(FormAtuCRealTest, CustoDigitadoSoNaEmpresaAtual)
{
    EmpresaAtual = 9771;
    QPointer<TFormAtuCReal> j = abrir<TFormAtuCReal>();
    j->tbSelecionar->click();
    ASSERT_EQ(j->DBGrid1->rowCount(), 2);
    ASSERT_TRUE(j->tbAlterar->isEnabled());
    const int arroz = linha(j, 97701);
    ASSERT_GE(arroz, 0);
    // Column 3 holds the cost. Its editable flag is off while browsing and on in edit, while
    // column 1 stays read-only in both.
    EXPECT_FALSE(j->DBGrid1->item(arroz, 3)->flags() & Qt::ItemIsEditable);
    j->tbAlterar->click();
    EXPECT_TRUE(j->editando());
    EXPECT_FALSE(j->tbSair->isEnabled());
    EXPECT_TRUE(j->DBGrid1->item(arroz, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(j->DBGrid1->item(arroz, 1)->flags() & Qt::ItemIsEditable);

    // Esc asks; Sim drops the typing
    j->DBGrid1->item(arroz, 3)->setText(QStringLiteral("9,99"));
    // The reply must be in place before the key press, because the question comes up while
    // keyClick is still running.
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_FALSE(j->editando());
    // The row is looked up again instead of reusing arroz, so the check holds even if leaving edit
    // refills the grid. The stored 5 is shown as 5,00, not the dropped 9,99.
    EXPECT_EQ(j->DBGrid1->item(linha(j, 97701), 3)->text(), QStringLiteral("5,00"));

    j->tbAlterar->click();
    j->DBGrid1->item(linha(j, 97701), 3)->setText(QStringLiteral("6,1234"));
    j->tbGravar->click();
    EXPECT_FALSE(j->editando());
    EXPECT_TRUE(j->tbSair->isEnabled());
    // The cost is typed with a comma and compared as a Decimal: 6,1234 must reach the table with
    // all four decimals.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estcre from est where estempparcod = 9771 and estprocod = 97701"))),
              Decimal::deTexto(QStringLiteral("6.1234")));
    // Contar reads the cost itself here, not a number of rows; the seeded costs 5 and 7 are whole
    // numbers.
    EXPECT_EQ(Contar(QStringLiteral("select estcre from est where estempparcod = 9772 and estprocod = 97701")), 5) << "another company's row stays";
    EXPECT_EQ(Contar(QStringLiteral("select estcre from est where estempparcod = 9771 and estprocod = 97702")), 7);
    delete j;
}

// In edit, Enter in a cost's editor keeps the typing and goes to the next row's cost; Enter on
// the grid does the same; out of edit Enter moves nothing.
TEST_F(FormAtuCRealTest, EnterAvancaParaACustoDaProximaLinha)
{
    EmpresaAtual = 9771;
    QPointer<TFormAtuCReal> j = abrir<TFormAtuCReal>();
    j->tbSelecionar->click();
    ASSERT_EQ(j->DBGrid1->rowCount(), 2);
    EXPECT_GT(j->DBGrid1->width(), 500) << "the grid fills the window";
    j->DBGrid1->setCurrentCell(0, 1);
    QTest::keyClick(j->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(j->DBGrid1->currentRow(), 0) << "browsing: Enter moves nothing";
    EXPECT_EQ(j->DBGrid1->currentColumn(), 1);

    j->tbAlterar->click();
    // Back to column 1, so the move seen next comes from this Enter alone.
    j->DBGrid1->setCurrentCell(0, 1);
    QTest::keyClick(j->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(j->DBGrid1->currentRow(), 0);
    EXPECT_EQ(j->DBGrid1->currentColumn(), TFormAtuCReal::ColunaCusto) << "the next editable column";

    QCoreApplication::processEvents();
    j->DBGrid1->editItem(j->DBGrid1->item(0, TFormAtuCReal::ColunaCusto));
    QCoreApplication::processEvents();
    // editItem creates the cell's editor as a child of the grid's viewport, so that is where it is
    // searched for.
    auto *editor = j->DBGrid1->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("8,5"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Work queued by the key press, and whatever that queues in turn, has to run before the cells
    // are read.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(j->DBGrid1->item(0, TFormAtuCReal::ColunaCusto)->text(), QStringLiteral("8,5"));
    EXPECT_EQ(j->DBGrid1->currentRow(), 1) << "past the last column: the next row";
    EXPECT_EQ(j->DBGrid1->currentColumn(), TFormAtuCReal::ColunaCusto);

    // The product in row 0 is read before saving, because the row order isn't fixed and the query
    // needs to know whose cost was typed.
    const int produto = j->DBGrid1->item(0, 0)->text().toInt();
    j->tbGravar->click();
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estcre from est where estempparcod = 9771 and estprocod = :0"), produto)),
              Decimal::deTexto(QStringLiteral("8.5")));
    delete j;
}

} // namespace
