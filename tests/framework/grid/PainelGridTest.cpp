/*
 * Runs a panel of edits placed above a grid: the user fills in one row there, and Enter in the
 * last edit saves it to the data set. Leaving the key edit checks whether the key exists, and the
 * user's answer decides whether that row is loaded, deleted or left alone. The first fixture
 * covers totals, kept values and refused input; the second adds a lookup that describes the code
 * before the key is checked. These steps hang on focus changes, so the window has to be active
 * before a test moves the focus.
 */
#include "framework/data/Campo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PainelGrid.h"
#include "support/TabelaPesquisa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The packagings of a product: code (key), description, quantity, date (kept), value (last).
class PainelGridTest : public TesteComPesquisa {
protected:
    void SetUp() override
    {
        TesteComPesquisa::SetUp();
        ExecutarComando(QStringLiteral("create table if not exists t_emb (cod integer primary key, des varchar(30), qtd integer, dt date, "
                                       "tipo char(1), valor numeric(12,2))"));
        ExecutarComando(QStringLiteral("delete from t_emb"));
        ds.definirSQL(QStringLiteral("select cod, des, qtd, dt, tipo, valor from t_emb order by cod"));
        ds.abrir();
        // The field holds one character, which is what cuts the combo's "A - ATACADO" down to "A"
        // on saving.
        campo("tipo").definirTamanho(1);
        auto *l = new QVBoxLayout(&janela);
        // The casts give the list a single element type; the loop could not deduce one from edits,
        // a combo and a table view together.
        for (QWidget *w : {static_cast<QWidget *>(cod), static_cast<QWidget *>(des), static_cast<QWidget *>(qtd),
                           static_cast<QWidget *>(dt), static_cast<QWidget *>(tipo), static_cast<QWidget *>(valor),
                           static_cast<QWidget *>(grade)})
            l->addWidget(w);
        // Filling an empty combo selects its first item, so rows get type A in these tests
        // although linha() never touches the combo.
        tipo->addItems({QStringLiteral("A - ATACADO"), QStringLiteral("V - VAREJO")});
        VincularGrade(grade, &fonte);
        // Cells cannot be edited in place, so rows change through the panel alone.
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        painel = new TPainelGRID(grade);
        // The role given to each edit drives the panel: pcChave is checked for an existing row
        // when it is left, and pcUltimo saves on Enter. The extra true for dt keeps its text after
        // a save, while the other edits are emptied.
        painel->AdicionarCampo(&campo("cod"), cod, pcChave);
        painel->AdicionarCampo(&campo("des"), des, pcComum);
        painel->AdicionarCampo(&campo("qtd"), qtd, pcComum);
        painel->AdicionarCampo(&campo("dt"), dt, pcComum, true);
        painel->AdicionarCampo(&campo("tipo"), tipo, pcComum);
        painel->AdicionarCampo(&campo("valor"), valor, pcUltimo);
        painel->AdicionarTotal(&campo("valor"), ttSoma);
        painel->OnTotalizar = [this](const TCatalogoCampo &c) { total = c.Total(&campo("valor")).paraTexto(); };
        AtivarJanela(&janela);
    }
    TCampo &campo(const char *n) { return ds.campo(QString::fromLatin1(n)); }
    // The user types the key, leaves it (an existing key asks), fills the rest and presses Enter.
    void linha(const QString &c, const QString &d, const QString &q, const QString &data, const QString &v)
    {
        // A dialog of an earlier step may have taken the activation, and Qt gives focus events
        // only to widgets of the active window.
        if (!janela.isActiveWindow()) AtivarJanela(&janela);
        cod->setFocus();
        cod->setText(c);
        // The key is left before the other edits are filled. If it exists and the answer is
        // Alterar, the stored row is loaded at this moment; text set earlier would be overwritten,
        // while text set afterwards replaces the loaded values.
        des->setFocus(Qt::TabFocusReason);
        des->setText(d);
        qtd->setText(q);
        dt->setText(data);
        valor->setText(v);
        valor->setFocus();
        QTest::keyClick(valor, Qt::Key_Return);
    }
    // Gives each row as key=value, such as "2=5.5". The value goes through Decimal, so a typed
    // 5,50 is compared without its trailing zero.
    QStringList linhas()
    {
        QStringList r;
        for (int i = 0; i < ds.quantidadeRegistros(); ++i)
            r << ds.valorNaPosicao(i, campo("cod")).toString() + u'=' + ds.valorNaPosicao(i, campo("valor")).value<Decimal>().paraTexto();
        return r;
    }

    // fonte needs ds, and the widgets are children of janela. Members are destroyed in reverse, so
    // the widgets go before the data they show.
    TDataSet ds;
    TFonteDados fonte{&ds};
    QWidget janela;
    QLineEdit *cod = new QLineEdit(&janela), *des = new QLineEdit(&janela), *qtd = new QLineEdit(&janela), *dt = new QLineEdit(&janela);
    QComboBox *tipo = new QComboBox(&janela);
    QLineEdit *valor = new QLineEdit(&janela);
    QTableView *grade = new QTableView(&janela);
    TPainelGRID *painel = nullptr;
    // Holds the text of the latest OnTotalizar call; it stays empty until a first row is saved.
    QString total;
};

TEST_F(PainelGridTest, EnterNoUltimoAcrescentaOuAltera)
{
    linha(QStringLiteral("1"), QStringLiteral("CAIXA"), QStringLiteral("12"), QStringLiteral("01/02/2024"), QStringLiteral("10,00"));
    EXPECT_EQ(linhas(), (QStringList{"1=10"}));
    EXPECT_EQ(total, QStringLiteral("10"));
    EXPECT_EQ(cod->text(), QString()) << "emptied after the save";
    EXPECT_EQ(des->text(), QString());
    EXPECT_EQ(dt->text(), QStringLiteral("01/02/2024")) << "kept from row to row";
    EXPECT_EQ(QApplication::focusWidget(), cod);
    EXPECT_EQ(ds.valorNaPosicao(0, campo("tipo")).toString(), QStringLiteral("A")) << "a combo gives its text, cut to the field"; 

    linha(QStringLiteral("2"), QStringLiteral("FARDO"), QStringLiteral("6"), QStringLiteral("01/02/2024"), QStringLiteral("5,50"));
    EXPECT_EQ(total, QStringLiteral("15.5"));
    // the same key again: "Alterar" loads it, Enter updates it; the total changes by the difference
    RespondedorDialogos::instancia().responder(QStringLiteral("Alterar"));
    // Row 1 goes from 10 to 12, so the total moves from 15.5 to 17.5. Adding the new value without
    // taking off the old one would give 27.5.
    linha(QStringLiteral("1"), QStringLiteral("CAIXA G"), QStringLiteral("24"), QStringLiteral("01/02/2024"), QStringLiteral("12,00"));
    EXPECT_EQ(linhas(), (QStringList{"1=12", "2=5.5"}));
    EXPECT_EQ(total, QStringLiteral("17.5"));
    // Row 1 was inserted and then altered, but still counts as one pending row, so with row 2
    // there are 2 and not 3.
    EXPECT_EQ(ds.quantidadePendentes(), 2);
}

TEST_F(PainelGridTest, ChaveExistenteAlteraOuExclui)
{
    linha(QStringLiteral("1"), QStringLiteral("CAIXA"), QStringLiteral("12"), QStringLiteral("01/02/2024"), QStringLiteral("10"));
    linha(QStringLiteral("2"), QStringLiteral("FARDO"), QStringLiteral("6"), QStringLiteral("01/02/2024"), QStringLiteral("5"));
    // leaving the key edit on an existing key asks
    if (!janela.isActiveWindow()) AtivarJanela(&janela);
    cod->setFocus();
    cod->setText(QStringLiteral("1"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Alterar"));
    // The focus change itself runs the check and the dialog, so the answer has to be registered on
    // the line before it.
    des->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?")));
    EXPECT_EQ(des->text(), QStringLiteral("CAIXA")) << "the row into the panel";
    EXPECT_EQ(qtd->text(), QStringLiteral("12"));
    EXPECT_EQ(tipo->currentIndex(), 0) << "the item whose first character is the type";

    if (!janela.isActiveWindow()) AtivarJanela(&janela);
    cod->setFocus();
    // Row 1 is loaded in the panel at this point. Typing another key turns to that row instead,
    // and row 1 is later found unchanged at 10.
    cod->setText(QStringLiteral("2"));
    // Deleting asks twice: first what to do with the existing row, then for confirmation. The
    // answers are used in that order.
    RespondedorDialogos::instancia().responder(QStringLiteral("Excluir"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    des->setFocus(Qt::TabFocusReason);
    // Row 2 leaves the set and its 5 leaves the total, 15 - 5 = 10.
    EXPECT_EQ(linhas(), (QStringList{"1=10"}));
    EXPECT_EQ(total, QStringLiteral("10"));
    EXPECT_EQ(cod->text(), QString());

    // a double click on the grid brings the row's key back and asks again
    RespondedorDialogos::instancia().responder(QStringLiteral("Cancelar"));
    if (!janela.isActiveWindow()) AtivarJanela(&janela);
    emit grade->doubleClicked(grade->model()->index(0, 0));
    // Four dialogs so far: Alterar, Excluir with its Sim, and the one that the double click has
    // just opened.
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 4);
    EXPECT_EQ(cod->text(), QString()) << "Cancelar empties the panel";
}

TEST_F(PainelGridTest, ValoresRecusados)
{
    linha(QStringLiteral("1"), QStringLiteral("CAIXA"), QStringLiteral("12"), QStringLiteral("01/02/2024"), QStringLiteral("10"));
    // estado is the state the data set must be left in after the refusal, which tells a row
    // stopped before the insert began from one stopped halfway.
    struct Caso {
        const char *cod, *qtd, *data, *mensagem;
        EstadoDataSet estado;
    };
    // The date must have the full format and also exist: 1/1/24 fails on the first count and
    // 31/02/2024 on the second. The case with abc has to stay last, because it leaves the data set
    // inserting and the steps after the loop go on from there.
    const Caso casos[] = {
        {"", "1", "01/02/2024", "Informe o valor do campo : cod", EstadoDataSet::Consulta},
        {"3", "1", "1/1/24", "Informe uma data válida no formato DD/MM/YYYY", EstadoDataSet::Consulta},
        {"3", "1", "31/02/2024", "Informe uma data válida no formato DD/MM/YYYY", EstadoDataSet::Consulta},
        // a number that is not an integer: shown, the row stays being inserted
        {"3", "abc", "01/02/2024", "'abc' is not a valid integer value", EstadoDataSet::Insercao},
    };
    for (const Caso &c : casos) {
        // One OK for each case is enough: key 3 is never saved within the loop, so the question
        // about an existing row does not come up.
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        linha(QString::fromUtf8(c.cod), QStringLiteral("X"), QString::fromUtf8(c.qtd), QString::fromUtf8(c.data), QStringLiteral("7"));
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8(c.mensagem)))
            << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        EXPECT_EQ(ds.estado(), c.estado) << c.mensagem;
        EXPECT_EQ(total, QStringLiteral("10")) << c.mensagem;
    }
    // fixed, the save goes through and the half-made row is not left behind
    if (!janela.isActiveWindow()) AtivarJanela(&janela);
    // The panel still holds key 3, the date and value 7 from the last case, so only the quantity
    // is typed again. The save then gives 3=7 and a total of 10 + 7 = 17.
    qtd->setText(QStringLiteral("2"));
    valor->setFocus();
    QTest::keyClick(valor, Qt::Key_Return);
    EXPECT_EQ(linhas(), (QStringList{"1=10", "3=7"}));
    EXPECT_EQ(total, QStringLiteral("17"));
    // a row check of the window refuses the row
    painel->AntesGravar = [] { throw Excecao(QStringLiteral("Código de barras já cadastrado.")); };
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    linha(QStringLiteral("4"), QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("01/02/2024"), QStringLiteral("1"));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Código de barras já cadastrado.")));
    EXPECT_EQ(linhas().size(), 2);
}

} // namespace

namespace {

// A panel whose key is a code with a lookup: the supplier links of a product.
class PainelComLookupTest : public TesteComPesquisa {
protected:
    void SetUp() override
    {
        TesteComPesquisa::SetUp();
        ExecutarComando(QStringLiteral("create table if not exists t_fpe (forcod integer primary key, qtd integer)"));
        ExecutarComando(QStringLiteral("delete from t_fpe"));
        // Supplier 12 is there from the start, so the test has one existing key and can add a new
        // one.
        ExecutarComando(QStringLiteral("insert into t_fpe values (12, 1)"));
        ds.definirSQL(QStringLiteral("select forcod, qtd from t_fpe order by forcod"));
        ds.abrir();
        auto *l = new QVBoxLayout(&janela);
        for (QWidget *w : {static_cast<QWidget *>(cod), static_cast<QWidget *>(nome), static_cast<QWidget *>(qtd),
                           static_cast<QWidget *>(grade)})
            l->addWidget(w);
        // nome only displays the description, so it is kept out of the focus order.
        nome->setFocusPolicy(Qt::NoFocus);
        VincularGrade(grade, &fonte);
        auto *painel = new TPainelGRID(grade);
        // The panel is given the lookup of its own key edit, so that leaving the edit runs both in
        // a fixed order: the code is described first, then looked for among the rows. With tipo 1
        // the SELECT describes a code, with 2 it lists by name.
        painel->DefinirLookup(TCriadorLookup::Create(cod, {nome}, nullptr, [](QWidget *, int tipo, QString &sql) {
            if (tipo == 1) sql = QStringLiteral("select nome from t_pesq where cod = :0");
            if (tipo == 2) sql = QStringLiteral("select cod, nome from t_pesq where nome like :0 order by nome");
        }));
        painel->AdicionarCampo(&ds.campo(QStringLiteral("forcod")), cod, pcChave);
        painel->AdicionarCampo(&ds.campo(QStringLiteral("qtd")), qtd, pcUltimo);
        AtivarJanela(&janela);
    }
    TDataSet ds;
    TFonteDados fonte{&ds};
    QWidget janela;
    QLineEdit *cod = new QLineEdit(&janela), *nome = new QLineEdit(&janela), *qtd = new QLineEdit(&janela);
    QTableView *grade = new QTableView(&janela);
};

TEST_F(PainelComLookupTest, OCodigoDescritoEntaoAChaveVerificada)
{
    cod->setFocus();
    // The code is typed with key events and not with setText, so Qt marks the edit as modified, as
    // it does for a user.
    QTest::keyClicks(cod, QStringLiteral("15"));
    qtd->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(nome->text(), SelecionarValor(QStringLiteral("select nome from t_pesq where cod = 15")).toString());
    QTest::keyClicks(qtd, QStringLiteral("3"));
    QTest::keyClick(qtd, Qt::Key_Return);
    // Code 15 was not in the table, so no question came up and a second row joined supplier 12.
    EXPECT_EQ(ds.quantidadeRegistros(), 2);

    // an existing supplier: described, then the record-exists question
    cod->setFocus();
    // The save has emptied the edit, so the keys give 12 and are not added to the earlier 15.
    QTest::keyClicks(cod, QStringLiteral("12"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Alterar"));
    qtd->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(nome->text(), SelecionarValor(QStringLiteral("select nome from t_pesq where cod = 12")).toString());
    EXPECT_EQ(qtd->text(), QStringLiteral("1"));
    // The only dialog of the whole test is the question about the existing row: both codes were
    // found, so the lookup never opened its list.
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
}

} // namespace
