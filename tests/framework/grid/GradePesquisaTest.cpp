/*
 * Runs a grid over a small table and checks marking with totals, search from a column title, group
 * painting, column settings kept for each user, editing turned on and off, and a code column with
 * a lookup. Each fixture ties a table view to a data set through a data source. The tests move the
 * current cell, send keys, emit Qt signals or call the grid helpers, then read the outcome from
 * the data set, the model or the view. Dialog answers are registered before the action that opens
 * the dialog, because the dialog is handled inside that action.
 */
#include "framework/data/Campo.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/ColunasGrid.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/search/FormL.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/GridPintor.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/session/Sessao.h"
#include "support/RespondedorDialogos.h"
#include "support/TabelaPesquisa.h"

#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The tests address columns by number, and the numbers follow the SELECT in SetUp: 0 marca, 1 cod,
// 2 nome, 3 valor, 4 grupo. A change in that order shifts the column used in nearly every test
// here.
class GradePesquisaTest : public TesteComPesquisa {
protected:
    void SetUp() override
    {
        TesteComPesquisa::SetUp();
        ExecutarComando(QStringLiteral("create table if not exists t_sel (cod integer primary key, nome varchar(30), valor numeric(12,2), "
                                       "marca varchar(1) not null default '', grupo integer)"));
        // The table can remain from an earlier test, so it is emptied first; a row left over would
        // clash with the fixed keys or shift the row positions.
        ExecutarComando(QStringLiteral("delete from t_sel"));
        // Rows 0 and 1 share group 1, row 2 is alone in group 2 and row 3 has group 0. The names
        // mix upper and lower case for the search test, and the values 10, 15, 20 and 5 give a
        // different sum for each set of marks used below.
        ExecutarComando(QStringLiteral("insert into t_sel (cod, nome, valor, grupo) values (1, 'Maria', 10, 1), (2, 'ANA', 15, 1), "
                                       "(3, 'MARCOS', 20, 2), (4, 'PAULO', 5, 0)"));
        ds.definirSQL(QStringLiteral("select marca, cod, nome, valor, grupo from t_sel order by cod"));
        ds.abrir();
        VincularGrade(grade, &fonte);
        auto *l = new QVBoxLayout(&janela);
        l->addWidget(grade);
    }
    TCampo &campo(const char *nome) { return ds.campo(QString::fromLatin1(nome)); }
    // Takes a row and a column of the model. The data set follows the current cell, so this also
    // chooses the record that campo() reads.
    void irPara(int linha, int coluna) { grade->setCurrentIndex(grade->model()->index(linha, coluna)); }
    // Reads every row by its position instead of scrolling through the set, so the current row can
    // still be checked after the call.
    QStringList marcas()
    {
        QStringList r;
        for (int i = 0; i < ds.quantidadeRegistros(); ++i) r << ds.valorNaPosicao(i, campo("marca")).toString();
        return r;
    }

    // The order of these members matters: fonte takes the address of ds, and grade is a child of
    // janela. Destruction runs backwards, so the window and its grid go while the data source and
    // the data set still exist.
    TDataSet ds;
    TFonteDados fonte{&ds};
    QWidget janela;
    QTableView *grade = new QTableView(&janela);
};

TEST_F(GradePesquisaTest, MarcacaoETotais)
{
    auto *gc = new TGridCustomizado(grade);
    gc->DefinirColunaMarcacao(0);
    gc->AdicionarTotal(&campo("valor"), ttSoma);
    gc->AdicionarTotal(&campo("cod"), ttContagem);
    QStringList avisos;
    // Each notice is recorded as sum/count of the marked rows, so the list shows both the figures
    // and how many times the handler ran.
    gc->OnTotalizar = [&](const TCatalogoCampo &c) {
        avisos << c.Total(&campo("valor")).paraTexto() + u'/' + c.Total(&campo("cod")).paraTexto();
    };
    EXPECT_EQ(grade->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" ")) << "the check column has no title";
    AtivarJanela(&janela);
    // Row 0 is marked (10/1), then row 1 (10 + 15 = 25/2), then row 0 again, which takes its mark
    // away (25 - 10 = 15/1). Three notices for three double clicks also show that a click is not
    // counted twice.
    for (int linha : {0, 1, 0}) {
        irPara(linha, 0);
        emit grade->doubleClicked(grade->currentIndex());
    }
    EXPECT_EQ(avisos, (QStringList{"10/1", "25/2", "15/1"}));
    EXPECT_EQ(marcas(), (QStringList{"", "X", "", ""}));

    // the space bar marks in the first column only
    irPara(2, 1);
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Space);
    EXPECT_EQ(marcas(), (QStringList{"", "X", "", ""}));
    irPara(2, 0);
    QTest::keyClick(grade, Qt::Key_Space);
    EXPECT_EQ(marcas(), (QStringList{"", "X", "X", ""}));

    // the title marks every row, and clears them again
    irPara(3, 2);
    // Rows 1 and 2 are already marked here, 35 in all, so the title may add only rows 0 and 3: 35
    // + 10 + 5 = 50 over 4 rows. Adding the marked rows again would give 85/6.
    emit grade->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(grade->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("X"));
    EXPECT_EQ(avisos.last(), QStringLiteral("50/4"));
    EXPECT_EQ(marcas(), (QStringList{"X", "X", "X", "X"}));
    EXPECT_EQ(ds.posicao(), 3) << "back on the row that was current";
    emit grade->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(grade->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" "));
    EXPECT_EQ(avisos.last(), QStringLiteral("0/0"));
    // Clearing from the title writes a space into each row, so a marked row is told by its X and
    // not by the field holding some text.
    EXPECT_EQ(marcas(), (QStringList{" ", " ", " ", " "}));

    // a read-only check field is left alone
    campo("marca").definirSomenteLeitura(true);
    emit grade->horizontalHeader()->sectionClicked(0);
    emit grade->doubleClicked(grade->currentIndex());
    EXPECT_EQ(marcas(), (QStringList{" ", " ", " ", " "}));
    gc->ZerarTotais();
    EXPECT_EQ(avisos.last(), QStringLiteral("0/0"));
}

TEST_F(GradePesquisaTest, BuscaNaColunaEMesmoValor)
{
    new TGridCustomizado(grade);
    // The search starts with the last row current, so landing on cod 1 shows that it does not look
    // only at the rows below the current one.
    irPara(3, 2);
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *id = qobject_cast<QInputDialog *>(d);
        ASSERT_TRUE(id);
        EXPECT_EQ(id->labelText(), QStringLiteral("Informe (o/a) nome."));
        id->setTextValue(QStringLiteral("ma"));
        id->accept();
    });
    emit grade->horizontalHeader()->sectionClicked(2);
    // Maria and MARCOS both match "ma"; the rows are ordered by cod, so Maria in row 0 comes
    // first.
    EXPECT_EQ(campo("cod").inteiro(), 1) << "the first name starting with MA, whatever the case";
    EXPECT_EQ(RespondedorDialogos::instancia().titulos().value(0), QStringLiteral("Busca"));
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        qobject_cast<QInputDialog *>(d)->setTextValue(QStringLiteral("zz"));
        qobject_cast<QInputDialog *>(d)->accept();
    });
    // This search opens two dialogs one after the other: the callback above fills in the text, and
    // this OK closes the message that nothing was found.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    emit grade->horizontalHeader()->sectionClicked(2);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Registro não encontrado.")));

    // The object made at the top of the test was not kept in a variable; it can be found here
    // because it hangs below the grid in Qt's object tree, which also deletes it with the grid.
    auto *gc = grade->findChild<TGridCustomizado *>();
    irPara(1, 2);
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *id = qobject_cast<QInputDialog *>(d);
        EXPECT_EQ(id->windowTitle(), QStringLiteral("Mesmo valor"));
        EXPECT_EQ(id->labelText(), QStringLiteral("Atribuir para nome o Valor: "));
        id->setTextValue(QStringLiteral("IGUAL"));
        id->accept();
    });
    // Works on the column of the current cell, here 2, and writes the typed text to all four rows,
    // then returns to row 1 where the user was.
    gc->AtribuirValorColuna();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ds.valorNaPosicao(i, campo("nome")).toString(), QStringLiteral("IGUAL"));
    EXPECT_EQ(ds.posicao(), 1);
}

TEST_F(GradePesquisaTest, PintorDoGrupo)
{
    auto *pintor = new TGridPintor(grade, &ds);
    int rolagens = 0;
    // The handler already in place is captured before it is replaced, and called from the new one.
    // Without that call, whoever installed it would no longer hear of row changes. The same is
    // asked of DefinirCampoGrupo below: if it dropped this handler, rolagens would stay at 0.
    ds.aposRolar = [&rolagens, anterior = ds.aposRolar](TDataSet &d) {
        ++rolagens;
        if (anterior) anterior(d);
    };
    pintor->DefinirCampoGrupo(&campo("grupo"));
    AtivarJanela(&janela);
    // The focus is put on the window itself so that the grid surely lacks it, since the group rows
    // depend on focus as well as on the value.
    janela.setFocus();
    EXPECT_FALSE(pintor->LinhaDoGrupo(0)) << "a grid without the focus paints no group";
    grade->setFocus();
    // Moving to row 0 makes its group, 1, the current one. Rows 0 and 1 hold 1 and belong to it;
    // row 2 holds 2 and does not.
    irPara(0, 1);
    EXPECT_EQ(pintor->ValorGrupo, 1);
    EXPECT_TRUE(pintor->LinhaDoGrupo(0));
    EXPECT_TRUE(pintor->LinhaDoGrupo(1));
    EXPECT_FALSE(pintor->LinhaDoGrupo(2));
    irPara(3, 1);
    EXPECT_EQ(pintor->ValorGrupo, 0);
    // Row 3 holds 0 and so equals ValorGrupo, yet it is not painted either: 0 stands for no group
    // and is not compared like the other values.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(pintor->LinhaDoGrupo(i)) << "group value 0 paints nothing";
    EXPECT_GT(rolagens, 0) << "the earlier after-scroll handler still runs";
    // With group 2 current, drawing the viewport runs the paint code itself. Only the existence of
    // the image is checked, not its colours.
    irPara(2, 1);
    EXPECT_FALSE(grade->viewport()->grab().isNull());
}

TEST_F(GradePesquisaTest, ColunasSalvasPorUsuario)
{
    // UsuarioLogado is shared by the whole program and selects whose settings are read or written,
    // so the earlier value is kept and put back on the last line.
    const QString antes = UsuarioLogado;
    UsuarioLogado = QStringLiteral("ANA");
    auto *h = grade->horizontalHeader();
    h->resizeSection(2, 123);
    h->setSectionHidden(4, true);
    // moveSection counts in positions on screen, not in columns, hence the conversion of column 3.
    // After the move the screen order is 0, 3, 1, 2, 4.
    h->moveSection(h->visualIndex(3), 1);
    TColunasGrid salvar{grade, QStringLiteral("consulta_pedidos"), {}};
    SalvarColunasGrid(salvar);
    ASSERT_EQ(salvar.Colunas.size(), 5);
    // Colunas is indexed by the model's column, and IndexColuna holds the place on screen: column
    // 3 was moved to place 1.
    EXPECT_EQ(salvar.Colunas[3].IndexColuna, 1);
    EXPECT_EQ(salvar.Colunas[2].Tamanho, 123);
    EXPECT_FALSE(salvar.Colunas[4].Visivel);
    QFile arquivo(ArquivoColunasGrid(QStringLiteral("consulta_pedidos")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // One Item is written for each column, the hidden one included; otherwise there would be 4.
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()).count(QStringLiteral("<Item>")), 5);

    // another grid of the same window, for the same user
    QTableView outra;
    VincularGrade(&outra, &fonte);
    // Settings are found by the base name and the logged user, not by the widget, so a new view
    // with the same name takes over the width, the hidden column and the order.
    TColunasGrid ler{&outra, QStringLiteral("consulta_pedidos"), {}};
    ASSERT_TRUE(CarregarColunasGrid(ler));
    EXPECT_EQ(outra.horizontalHeader()->sectionSize(2), 123);
    EXPECT_TRUE(outra.horizontalHeader()->isSectionHidden(4));
    EXPECT_EQ(outra.horizontalHeader()->visualIndex(3), 1);
    EXPECT_EQ(outra.horizontalHeader()->visualIndex(0), 0);

    // another user has no settings of their own
    UsuarioLogado = QStringLiteral("BETO");
    QTableView terceira;
    VincularGrade(&terceira, &fonte);
    TColunasGrid deBeto{&terceira, QStringLiteral("consulta_pedidos"), {}};
    // Without a saved file the load returns false and throws nothing, and the view keeps column 4
    // visible.
    EXPECT_FALSE(CarregarColunasGrid(deBeto));
    EXPECT_FALSE(terceira.horizontalHeader()->isSectionHidden(4));
    // the base name cannot leave the user's folder
    TColunasGrid fora{grade, QStringLiteral("../ANA/consulta_pedidos"), {}};
    EXPECT_THROW(SalvarColunasGrid(fora), Excecao);
    UsuarioLogado = antes;
}

TEST_F(GradePesquisaTest, GradeEditavelOuNao)
{
    auto *m = qobject_cast<TModeloDataSet *>(grade->model());
    m->definirColunas({ColunaDe(QStringLiteral("cod"), true), ColunaDe(QStringLiteral("nome"))});
    // Column 1 gets a colour of its own first, so that turning editing back on can be seen to
    // restore this green and not some default.
    m->definirColunaSomenteLeitura(1, false, QColor(Qt::green));
    TDBGridAutoEdit auto_(grade);
    // Asks the model for the flag that Qt views consult before they open an editor, so this is
    // what the user would meet in the cell.
    auto editavel = [m](int coluna) { return bool(m->flags(m->index(0, coluna)) & Qt::ItemIsEditable); };
    EXPECT_TRUE(editavel(1));
    // Turning editing off reaches three places: the data source stops its automatic edit, the
    // column loses its editable flag and its background becomes CorInfoBk. Turning it on must undo
    // all three, but must not open column 0, which was read-only before.
    auto_.DefinirEditavel(false);
    EXPECT_FALSE(fonte.autoEdicao());
    EXPECT_FALSE(editavel(1));
    EXPECT_EQ(m->data(m->index(0, 1), Qt::BackgroundRole).value<QColor>(), CorInfoBk);
    auto_.DefinirEditavel(true);
    EXPECT_TRUE(fonte.autoEdicao());
    EXPECT_TRUE(editavel(1));
    EXPECT_FALSE(editavel(0)) << "read-only from the start stays read-only";
    EXPECT_EQ(m->data(m->index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
}

// A title emptied (a mark column's, as a window empties it) stays blank, never the field's name;
// a title given reads as given.
TEST_F(GradePesquisaTest, TituloEsvaziadoFicaEmBranco)
{
    auto *m = qobject_cast<TModeloDataSet *>(grade->model());
    m->definirColunas({ColunaDe(QStringLiteral("cod"), true), ColunaDe(QStringLiteral("nome"))});
    m->definirTituloColuna(0, QString());
    // The text is trimmed before the check, so a title of one space passes as blank too, like the
    // one the check column shows.
    EXPECT_TRUE(m->headerData(0, Qt::Horizontal).toString().trimmed().isEmpty()) << m->headerData(0, Qt::Horizontal).toString().toStdString();
    m->definirTituloColuna(0, QStringLiteral("X"));
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("X"));
}

// A search in a column asks for what its title shows when its field has no label of its own,
// never for the field's raw name; a field's own label is kept.
TEST_F(GradePesquisaTest, BuscaNaColunaPedePeloTituloMostrado)
{
    auto *m = qobject_cast<TModeloDataSet *>(grade->model());
    m->definirColunas({ColunaDe(QStringLiteral("cod")), ColunaDe(QStringLiteral("nome"))});
    // Column 0 gets a title but its field has no label, while column 1 has a labelled field and no
    // title. One search in each covers both sources of the prompt.
    m->definirTituloColuna(0, QStringLiteral("N.Fiscal"));
    campo("nome").definirRotulo(QStringLiteral("Nome do Cliente"));
    janela.show();
    QStringList pedidos;
    const auto perguntar = [&](int coluna) {
        RespondedorDialogos::instancia().responderCom([&pedidos](QWidget *d) {
            auto *dialogo = qobject_cast<QInputDialog *>(d);
            ASSERT_TRUE(dialogo);
            pedidos << dialogo->labelText();
            // Rejecting the dialog ends the search there, so no message about a missing record
            // follows that would need an answer of its own.
            dialogo->reject();
        });
        BuscarNaColuna(grade, coluna);
    };
    perguntar(0);
    perguntar(1);
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("Informe (o/a) N.Fiscal."), QStringLiteral("Informe (o/a) Nome do Cliente.")}));
}

// The grid has columns 0 seq, 1 procod, 2 prodes and 3 qtd, with the lookup on column 1. The
// description it finds goes into prodes. The work is done when the current cell leaves column 1,
// so the tests type a code and then move away.
class LookupGradeTest : public TesteComPesquisa {
protected:
    void SetUp() override
    {
        TesteComPesquisa::SetUp();
        ExecutarComando(QStringLiteral("create table if not exists t_item (seq integer primary key, procod integer, prodes varchar(60), qtd integer)"));
        ExecutarComando(QStringLiteral("delete from t_item"));
        // Row 0 has a code with an old description, which shows whether a lookup overwrote it. Row
        // 1 has neither and is the one filled in.
        ExecutarComando(QStringLiteral("insert into t_item values (1, 12, 'ANTIGA', 1), (2, null, null, 2)"));
        ds.definirSQL(QStringLiteral("select seq, procod, prodes, qtd from t_item order by seq"));
        ds.abrir();
        // seq and prodes are read-only, so the next editable column after 1 is 3. The keyboard
        // test relies on that gap.
        VincularGrade(grade, &fonte, {ColunaDe(QStringLiteral("seq"), true), ColunaDe(QStringLiteral("procod")),
                                      ColunaDe(QStringLiteral("prodes"), true), ColunaDe(QStringLiteral("qtd"))});
        new QVBoxLayout(&janela);
        janela.layout()->addWidget(grade);
        lookup = new TCriadorLookupGrid(grade);
        // The provider is asked for one of two SELECTs: with tipo 1 the description of a code,
        // otherwise the list for a name pattern. In both, :0 is bound to the code or the pattern.
        // Only requests for a description are counted, so descricoes tells whether a code was
        // looked up at all.
        lookup->AdicionarColuna(1, {&ds.campo(QStringLiteral("prodes"))}, [this](QTableView *, int coluna, int tipo, QString &sql) {
            if (coluna != 1) return;
            if (tipo == 1) {
                ++descricoes;
                sql = QStringLiteral("select nome from t_pesq where cod = :0");
            } else {
                sql = QStringLiteral("select cod, nome from t_pesq where nome like :0 order by nome");
            }
        });
        AtivarJanela(&janela);
        grade->setFocus();
    }
    void irPara(int linha, int coluna) { grade->setCurrentIndex(grade->model()->index(linha, coluna)); }
    // Writes through the model to column 1 of the data set's current row, so irPara must have
    // chosen the row first.
    void digitarCodigo(const QVariant &v) { grade->model()->setData(grade->model()->index(ds.posicao(), 1), v); }
    QString prodes() { return ds.campo(QStringLiteral("prodes")).texto(); }

    TDataSet ds;
    TFonteDados fonte{&ds};
    QWidget janela;
    QTableView *grade = new QTableView(&janela);
    TCriadorLookupGrid *lookup = nullptr;
    int descricoes = 0;
};

TEST_F(LookupGradeTest, SairDaCelulaDescreveLimpaOuLista)
{
    irPara(1, 1);
    // The code is stored at once but not yet described; the move to column 3 on the next line
    // triggers the SELECT, and only once.
    digitarCodigo(15);
    irPara(1, 3);
    EXPECT_EQ(prodes(), SelecionarValor(QStringLiteral("select nome from t_pesq where cod = 15")).toString());
    EXPECT_EQ(descricoes, 1);

    // an emptied code empties the description
    irPara(0, 1);
    digitarCodigo(QString());
    irPara(0, 3);
    EXPECT_EQ(prodes(), QString());

    // a code that does not exist opens the list
    irPara(1, 1);
    digitarCodigo(5000);
    // Code 5000 gives no description, so the list opens during the move below. The row chosen
    // there replaces both the code, now 1000, and the description.
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("zulmira")));
    irPara(1, 3);
    EXPECT_EQ(ds.campo(QStringLiteral("procod")).inteiro(), 1000);
    EXPECT_EQ(prodes(), QStringLiteral("ZULMIRA"));

    // the list closed without a choice keeps the user in the cell
    irPara(1, 1);
    digitarCodigo(6000);
    // Escape leaves the code unresolved. The move to column 3 is then undone, and 6000 stays in
    // the field for the user to correct.
    RespondedorDialogos::instancia().responderTecla(Qt::Key_Escape);
    irPara(1, 3);
    EXPECT_EQ(grade->currentIndex().column(), 1);
    EXPECT_EQ(ds.campo(QStringLiteral("procod")).inteiro(), 6000);
}

TEST_F(LookupGradeTest, CelulaInalteradaNaoConsulta)
{
    irPara(1, 1);
    irPara(0, 1);   // the row entered on the code column remembers its code
    // Row 0 was entered with code 12 and is left with 12, so no SELECT runs and ANTIGA stays as it
    // was stored.
    irPara(0, 3);
    EXPECT_EQ(descricoes, 0) << "the code as read, the same as remembered";
    EXPECT_TRUE(lookup->CelulaInalterada);
    EXPECT_EQ(prodes(), QStringLiteral("ANTIGA"));
}

TEST_F(LookupGradeTest, EspacoAbreAListaEAvancaUmaColuna)
{
    irPara(1, 1);
    // The name typed in the list holds a quote, which would end the text early if the pattern were
    // pasted into the SELECT instead of bound.
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("o'brien")));
    QTest::keyClick(grade, Qt::Key_Space);
    EXPECT_EQ(ds.campo(QStringLiteral("procod")).inteiro(), 991);
    EXPECT_EQ(prodes(), QStringLiteral("O'BRIEN COMERCIO"));
    EXPECT_EQ(grade->currentIndex().column(), 3) << "on to the next editable column";

    // Enter moves exactly one column
    irPara(1, 1);
    // From column 1 the read-only column 2 is skipped, so one step of Enter ends on 3.
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(grade->currentIndex().column(), 3);

    // a read-only grid opens nothing
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    irPara(0, 1);
    // No dialog answer is registered, since none should open; the code of row 0 must still be 12.
    QTest::keyClick(grade, Qt::Key_Space);
    EXPECT_EQ(ds.campo(QStringLiteral("procod")).inteiro(), 12);
}

// A column's extra values are bound after the code or the pattern in both SELECTs, never
// pasted: the code is described only under the bound value, and the list holds only its rows.
TEST_F(LookupGradeTest, ValoresAdicionaisVinculadosNaDescricaoENaLista)
{
    ASSERT_EQ(lookup->Colunas.size(), 1);
    // This replaces the provider from SetUp, so descricoes is not counted in this test.
    lookup->Colunas[0].ProvedorSQL = [](QTableView *, int, int tipo, QString &sql) {
        sql = tipo == 1 ? QStringLiteral("select nome from t_pesq where cod = :0 and cod = :1")
                        : QStringLiteral("select cod, nome from t_pesq where nome like :0 and cod = :1 order by nome");
    };
    // The first extra value is bound to :1, after the code or pattern in :0. With 15 typed, both
    // conditions ask for 15 and the description is found.
    lookup->Colunas[0].ParametrosAdicionais = {15};
    irPara(1, 1);
    digitarCodigo(15);
    irPara(1, 3);
    EXPECT_EQ(prodes(), SelecionarValor(QStringLiteral("select nome from t_pesq where cod = 15")).toString());

    // 1000 exists, but not under the bound value: the list, with the bound row only
    int linhas = -1;
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        linhas = f->QueryLoc->quantidadeRegistros();
        f->reject();
    });
    irPara(1, 1);
    // The description SELECT now asks for cod = 1000 and cod = 15 at once, which no row can meet.
    // The list therefore opens, and holds only row 15.
    digitarCodigo(1000);
    irPara(1, 3);
    EXPECT_EQ(linhas, 1);
}

} // namespace
