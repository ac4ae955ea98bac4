/*
 * Exercises the binding between a dataset and the controls or grid that show it, against a real
 * table. Moving the dataset refreshes what is bound to it; typing, clicking or editing a cell goes
 * the other way, into the current record, which gravar posts and cancelar restores. Controls reach
 * the dataset through a data source whose automatic-edit setting decides whether they are
 * read-only while browsing. Tests that press Tab or rely on focus first show the window and wait
 * for it to become active.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/data/ErroDataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/grid/EditorCelula.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/ComportamentoEntrada.h"
#include "framework/input/VinculoCampo.h"
#include "support/BancoTeste.h"
#include "support/MouseJanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The data source keeps the address of the dataset, so ds is declared first: it is built before
// fonte and destroyed after it. Widgets are locals of the test bodies and are gone before either.
class VinculoCampoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The base class prepares its part before any command runs. The table may already exist
        // from an earlier test, so it is emptied and refilled to start from the same two rows.
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("create table if not exists t_vc (cod integer primary key, des varchar(10), ativo char(1),"
                                       " dt date, obs text, valor numeric(12,2))"));
        ExecutarComando(QStringLiteral("delete from t_vc"));
        // Row 1 has all fields filled; row 2 has a null date, a null value and an empty obs, which
        // the tests use for blank display and for a missing required field.
        ExecutarComando(QStringLiteral("insert into t_vc values (1,'UM','S','2024-05-10','linha 1',1234.5), (2,'DOIS','N',null,'',null)"));
        ds.definirSQL(QStringLiteral("select * from t_vc order by cod"));
        ds.abrir();
    }
    TDataSet ds;
    TFonteDados fonte{&ds};
};

TEST_F(VinculoCampoTest, ControlesMostramEscrevemESeguemORegistro)
{
    // With automatic edit off, the controls stay read-only until editar is called, and become so
    // again after gravar.
    fonte.definirAutoEdicao(false);
    QWidget janela;
    auto *des = new QLineEdit(&janela);
    auto *valor = new QLineEdit(&janela);
    auto *ativo = new QComboBox(&janela);
    // The item's data, S or N, is what matches the field; the label is only what the user sees.
    ativo->addItem(QStringLiteral("Ativo"), QStringLiteral("S"));
    ativo->addItem(QStringLiteral("Inativo"), QStringLiteral("N"));
    auto *marca = new QCheckBox(&janela);
    auto *dt = new QDateEdit(&janela);
    auto *obs = new QPlainTextEdit(&janela);
    ds.campo(QStringLiteral("valor")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    VincularCampo(des, &fonte, QStringLiteral("des"));
    VincularCampo(valor, &fonte, QStringLiteral("valor"));
    // The combo and the check box share one field, so a change made in one must show up in the
    // other.
    VincularCampo(ativo, &fonte, QStringLiteral("ativo"));
    VincularCampo(marca, &fonte, QStringLiteral("ativo"));
    VincularCampo(dt, &fonte, QStringLiteral("dt"));
    VincularCampo(obs, &fonte, QStringLiteral("obs"));

    EXPECT_EQ(des->text(), QStringLiteral("UM"));
    // 32767 is QLineEdit's own default: the varchar(10) of the table does not limit typing unless
    // a size is set on the field.
    EXPECT_EQ(des->maxLength(), 32767) << "no size declared";
    EXPECT_EQ(valor->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(ativo->currentText(), QStringLiteral("Ativo"));
    EXPECT_TRUE(marca->isChecked());
    EXPECT_EQ(dt->date(), QDate(2024, 5, 10));
    EXPECT_EQ(obs->toPlainText(), QStringLiteral("linha 1"));
    EXPECT_TRUE(des->isReadOnly()) << "browsing without automatic edit";

    // Row 2 tests nulls: a null value gives an empty text, not 0,00, and a null date gives a
    // blank.
    ds.proximo();
    EXPECT_EQ(des->text(), QStringLiteral("DOIS"));
    EXPECT_EQ(valor->text(), QString());
    EXPECT_EQ(ativo->currentText(), QStringLiteral("Inativo"));
    EXPECT_FALSE(marca->isChecked());
    EXPECT_EQ(dt->text().trimmed(), QString()) << "a null date shows blank";

    ds.editar();
    EXPECT_FALSE(des->isReadOnly());
    // Four kinds of control are changed before a single post. The check box writes its field at
    // once, while the typed text waits in the edit, so the field still reads DOIS until gravar
    // collects it.
    des->clear();
    QTest::keyClicks(des, QStringLiteral("dois b"));
    QTest::keyClicks(valor, QStringLiteral("12,75"));
    marca->click();
    EXPECT_EQ(ativo->currentText(), QStringLiteral("Ativo")) << "the combo follows the field the check box wrote";
    dt->setDate(QDate(2025, 1, 31));
    obs->setPlainText(QStringLiteral("nova"));
    EXPECT_EQ(ds.campo(QStringLiteral("des")).texto(), QStringLiteral("DOIS")) << "typing is written on leaving or posting";
    ds.gravar();
    EXPECT_EQ(ds.campo(QStringLiteral("des")).texto(), QStringLiteral("dois b"));
    // The comma typed as the decimal mark has to reach the field as the number 12.75.
    EXPECT_EQ(ds.campo(QStringLiteral("valor")).decimal(), Decimal::deTexto(u"12.75"));
    EXPECT_EQ(ds.campo(QStringLiteral("ativo")).texto(), QStringLiteral("S"));
    EXPECT_EQ(ds.campo(QStringLiteral("dt")).data(), QDate(2025, 1, 31));
    EXPECT_EQ(ds.campo(QStringLiteral("obs")).texto(), QStringLiteral("nova"));
    EXPECT_TRUE(des->isReadOnly());

    // a typed value the field refuses stops the post and stays to be corrected
    ds.editar();
    ds.campo(QStringLiteral("cod")); // present
    auto *cod = new QLineEdit(&janela);
    VincularCampo(cod, &fonte, QStringLiteral("cod"));
    // The letter makes a text that the integer field cannot take. The post must fail as a whole
    // and leave the dataset in edit, so that nothing typed is lost.
    QTest::keyClicks(cod, QStringLiteral("x"));
    EXPECT_THROW(ds.gravar(), ErroDataSet);
    EXPECT_EQ(ds.estado(), EstadoDataSet::Edicao);
    cod->setText(QStringLiteral("2"));
    // Writes the corrected text to the field directly, without the control having to lose the
    // focus or the record being posted.
    VinculoDoControle(cod)->gravarNoCampo();
    ds.cancelar();
    EXPECT_EQ(des->text(), QStringLiteral("dois b")) << "cancel shows the posted values again";
}

TEST_F(VinculoCampoTest, EdicaoAutomaticaEFocoDoCampoObrigatorio)
{
    QWidget janela;
    auto *layout = new QVBoxLayout(&janela);
    auto *abas = new QTabWidget(&janela);
    layout->addWidget(abas);
    auto *p1 = new QWidget;
    auto *p2 = new QWidget;
    abas->addTab(p1, QStringLiteral("Um"));
    abas->addTab(p2, QStringLiteral("Dois"));
    auto *des = new QLineEdit(p1);
    auto *obs = new QLineEdit(p2);
    // The size is set before binding, and the edit's maximum length then follows it: 10, against
    // the default when none is set.
    ds.campo(QStringLiteral("des")).definirTamanho(10);
    VincularCampo(des, &fonte, QStringLiteral("des"));
    VincularCampo(obs, &fonte, QStringLiteral("obs"));
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    EXPECT_FALSE(des->isReadOnly()) << "automatic edit lets typing start an edit";
    des->setFocus();
    // End puts the cursor after the existing text, so the X is appended to UM.
    QTest::keyClick(des, Qt::Key_End);
    QTest::keyClicks(des, QStringLiteral("X"));
    // No call to editar was made: the keystroke alone started the edit. Starting it must not
    // reload the control, or the X would be lost.
    EXPECT_EQ(ds.estado(), EstadoDataSet::Edicao);
    EXPECT_EQ(des->text(), QStringLiteral("UMX")) << "starting the edit keeps what was typed";
    EXPECT_EQ(des->maxLength(), 10);

    ds.campo(QStringLiteral("obs")).definirObrigatorio(true);
    ds.proximo(); // posts des (obs of row 1 is filled), moves to row 2 whose obs is empty
    EXPECT_EQ(ds.estado(), EstadoDataSet::Consulta);
    ds.editar();
    // The empty obs is on the page that is not in front. A widget on a hidden page cannot hold the
    // focus, so the page has to change before the focus can land on obs.
    EXPECT_THROW(ds.gravar(), ErroDataSet);
    EXPECT_EQ(abas->currentIndex(), 1) << "the tab with the missing field comes forward";
    EXPECT_EQ(QApplication::focusWidget(), obs);
}

// A bound date with no value shows a blank. Tab and Shift+Tab leave a bound date at once, blank
// or filled, as any other control (never walking its day, month and year); while the register
// is browsed its controls are read-only, and Tab passes the date by.
TEST_F(VinculoCampoTest, TabSaiDaDataEmBranco)
{
    InstalarComportamentoEntrada();   // as in every window of the program
    fonte.definirAutoEdicao(false);
    QWidget janela;
    auto *layout = new QVBoxLayout(&janela);
    auto *antes = new QLineEdit(&janela);
    auto *dt = new QDateEdit(&janela);
    dt->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto *depois = new QLineEdit(&janela);
    for (QWidget *w : {static_cast<QWidget *>(antes), static_cast<QWidget *>(dt), static_cast<QWidget *>(depois)}) layout->addWidget(w);
    VincularCampo(dt, &fonte, QStringLiteral("dt"));
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    // The key goes to whatever has the focus at that moment, so successive calls walk on from
    // where the previous one stopped.
    const auto tab = [](bool avancar) {
        QTest::keyClick(QApplication::focusWidget(), avancar ? Qt::Key_Tab : Qt::Key_Backtab, avancar ? Qt::NoModifier : Qt::ShiftModifier);
    };

    ds.proximo();   // the row without a date
    ASSERT_EQ(dt->text().trimmed(), QString());
    ASSERT_TRUE(dt->isReadOnly()) << "browsing without automatic edit";
    antes->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([antes] { return antes->hasFocus(); }));
    tab(true);
    EXPECT_TRUE(depois->hasFocus()) << "Tab passes the read-only date by";
    tab(false);
    EXPECT_TRUE(antes->hasFocus()) << "Shift+Tab too";

    // The focus is back on antes at this point. Going forward and then back crosses the blank date
    // in both directions, with one press to enter and one to leave.
    ds.editar();   // editable: Tab stops in the blank date and leaves it with one press
    ASSERT_FALSE(dt->isReadOnly());
    tab(true);
    EXPECT_TRUE(dt->hasFocus());
    tab(true);
    EXPECT_TRUE(depois->hasFocus()) << "Tab leaves the blank date";
    tab(false);
    EXPECT_TRUE(dt->hasFocus());
    tab(false);
    EXPECT_TRUE(antes->hasFocus()) << "Shift+Tab leaves the blank date";
    ds.cancelar();

    // Shift+Tab left the focus on antes, so the first Tab enters the date again, this time with a
    // value in it.
    ds.primeiro();   // the row with a date: one Tab leaves it too
    ASSERT_EQ(dt->date(), QDate(2024, 5, 10));
    ds.editar();
    tab(true);
    ASSERT_TRUE(dt->hasFocus());
    tab(true);
    EXPECT_TRUE(depois->hasFocus()) << "Tab leaves the filled date";
    ds.cancelar();
}

TEST_F(VinculoCampoTest, GradeSegueODataSetNosDoisSentidos)
{
    QTableView grade;
    ds.campo(QStringLiteral("valor")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    // The first column has a title, a width of 50 and is read-only. The others leave title and
    // width empty to test the defaults: the field name as header and 7 * 30 = 210 as width.
    TModeloDataSet *m = VincularGrade(&grade, &fonte,
                                      {TColunaGrade{QStringLiteral("cod"), QStringLiteral("Código"), 50, {}, true},
                                       TColunaGrade{QStringLiteral("des"), {}, 0, {}, false},
                                       TColunaGrade{QStringLiteral("valor"), {}, 0, {}, false}});
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("des"));
    EXPECT_EQ(grade.columnWidth(0), 50);
    EXPECT_EQ(grade.columnWidth(1), 7 * 30);
    EXPECT_EQ(m->data(m->index(0, 2)).toString(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(m->data(m->index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable) << "read-only column";
    EXPECT_TRUE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);

    // Selecting a cell moves the dataset, and moving the dataset moves the selection. Both
    // directions are checked because either can fail alone.
    grade.setCurrentIndex(m->index(1, 1));
    EXPECT_EQ(ds.posicao(), 1);
    ds.primeiro();
    EXPECT_EQ(grade.currentIndex().row(), 0);

    // The dataset is on row 0 while the cell written is in row 1, so setData has to move the
    // dataset there and start the edit before storing the value.
    EXPECT_TRUE(m->setData(m->index(1, 1), QStringLiteral("Dois")));
    EXPECT_EQ(ds.posicao(), 1);
    EXPECT_EQ(ds.estado(), EstadoDataSet::Edicao);
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), QStringLiteral("Dois"));
    // Refusal is reported by returning false, with no exception, and the edit already open can
    // still be posted.
    EXPECT_FALSE(m->setData(m->index(1, 2), QStringLiteral("x,y"))) << "a refused value";
    ds.gravar();

    // The appended record is shown as a third row, index 2, before it is posted; cancelling takes
    // it away, and closing the dataset empties the model.
    ds.acrescentar();
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(grade.currentIndex().row(), 2);
    ds.cancelar();
    EXPECT_EQ(m->rowCount(), 2);
    ds.fechar();
    EXPECT_EQ(m->rowCount(), 0);
}

// A grid bound with VincularGrade edits through the framework's cell editor: a double click on
// a value opens it with the whole text selected, so the digits typed replace it; the numeric
// field takes digits and a comma (a point typed is the comma), the text field any letter.
TEST_F(VinculoCampoTest, GradeVinculadaEditaPeloEditorDaGrade)
{
    InstalarComportamentoEntrada();   // as in every window of the program
    QWidget janela;
    auto *layout = new QVBoxLayout(&janela);
    auto *grade = new QTableView(&janela);
    layout->addWidget(grade);
    TModeloDataSet *m = VincularGrade(grade, &fonte, {TColunaGrade{QStringLiteral("des"), {}, 120, {}, false},
                                                      TColunaGrade{QStringLiteral("valor"), {}, 120, {}, false}});
    // The grid was given no delegate here, so the framework's editor must come from VincularGrade.
    ASSERT_TRUE(dynamic_cast<TEditorCelulaGrade *>(grade->itemDelegate()));
    janela.resize(400, 200);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    const struct {
        int coluna;
        const char *digitado;
        // The second case drops the letter: "8a,25" leaves "8,25". The first turns the point into
        // a comma. The third shows that letters pass in the text column.
        const char *valor;   // the field's text afterwards
    } casos[] = {{1, "7.5", "7,5"}, {1, "8a,25", "8,25"}, {0, "tres", "tres"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        const QModelIndex i = m->index(0, c.coluna);
        // Read anew in each pass, since the second case opens the same cell the first one changed.
        const QString antes = i.data(Qt::EditRole).toString();
        DuploCliqueComoUsuario(grade->viewport(), grade->visualRect(i).center());
        // Qt creates a cell editor as a child of the viewport, which is where to look for it once
        // the double click has opened it.
        auto *editor = grade->viewport()->findChild<QLineEdit *>();
        ASSERT_TRUE(editor && editor->hasFocus());
        EXPECT_EQ(editor->selectedText(), antes);
        for (QChar ch : QString::fromLatin1(c.digitado)) QTest::keyClick(editor, ch.toLatin1());
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(0);   // the editor's commit is queued
        // The field is read from the current record, so the dataset must be on the edited row
        // first.
        ASSERT_TRUE(ds.irParaPosicao(0));
        EXPECT_EQ(ds.campo(c.coluna == 1 ? QStringLiteral("valor") : QStringLiteral("des")).texto(), QString::fromLatin1(c.valor));
    }
    ds.cancelar();
}

} // namespace
