// The count control window offscreen: an inventory opened and finished as the user does it,
// the refusals of the opening shown one after another, a bad filter code on its field.
#include "InventarioTeste.h"

#include "framework/input/TextoControle.h"
#include "framework/output/RelatorioJasper.h"
#include "stock/counts/ContagemInventario.h"
#include "stock/counts/FrmCtrlContagemEst.h"
#include "framework/search/FormLAvanc.h"
#include "framework/search/FormPesquisa.h"
#include "support/Usuario.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QScreen>

namespace {

// Adds nothing to the shared fixture; the name only groups these tests. Each test opens the
// window, drives it through its buttons and grids, then checks both what the window shows and what
// reached the tables. Dialogs run inside the click that raises them, so every answer is queued on
// resp before that click, in the order the dialogs will come.
class FrmCtrlContagemEstTest : public InventarioTeste {};

// Follows one inventory through its whole life in a single window: opened, counted, finished and
// applied, with the stock row read at the end to prove that the count arrived there.
TEST_F(FrmCtrlContagemEstTest, AbreMostraEFinalizaAplicando)
{
    QPointer<TFrmCtrlContagemEst> j = abrir<TFrmCtrlContagemEst>();
    EXPECT_EQ(j->windowTitle().left(46), QStringLiteral("CONTROLE DA CONTAGEM DE ESTOQUE [v24.08.19.01]"));
    EXPECT_TRUE(j->tbAbrir->isEnabled());
    EXPECT_FALSE(j->tbGravar->isEnabled());
    EXPECT_FALSE(j->GroupFiltros->isVisibleTo(j));
    j->CheckRotativo->click();
    EXPECT_TRUE(j->GroupFiltros->isVisibleTo(j));
    // The second click takes the tick off again, so the opening below is an ordinary inventory of
    // all three products and not a filtered one.
    j->CheckRotativo->click();
    j->tbAbrir->click();
    const int n = j->InventarioMostrado();
    ASSERT_GT(n, 0) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->EditSituacao->text(), QStringLiteral("Contagem Aberta"));
    EXPECT_EQ(j->EditUsuario->text(), QStringLiteral("CONTADOR UM"));
    EXPECT_EQ(j->GridProdutos->model()->rowCount(), 3);
    EXPECT_EQ(j->GridProdutos->model()->index(0, 1).data().toString(), QStringLiteral("ARROZ"));
    EXPECT_FALSE(j->tbAbrir->isEnabled());
    EXPECT_TRUE(j->tbGravar->isEnabled());

    // a count typed in the grid is written at once with its difference; one below the
    // committed stock (FEIJAO, 5 reserved) is refused
    auto *itens = qobject_cast<QStandardItemModel *>(j->GridProdutos->model());
    // Setting the item's text stands in for typing: the model's change signal triggers the write.
    // ARROZ has 10 in stock, so a count of 12 must show 2,00 in column 10 and store i_dif_estoque
    // = 2.
    itens->item(0, 5)->setText(QStringLiteral("12"));
    QCoreApplication::processEvents();
    EXPECT_EQ(j->GridProdutos->model()->index(0, 10).data().toString(), QStringLiteral("2,00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from itens_inventario where i_proid = 72001 and i_qtde1 = 12 and i_dif_estoque = 2")), 1);
    resp.responder(QStringLiteral("OK"));
    // The model is asked from the grid again, so this step does not rely on the earlier pointer
    // still being the grid's model after the write.
    qobject_cast<QStandardItemModel *>(j->GridProdutos->model())->item(1, 5)->setText(QStringLiteral("4"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Soma: 5")));
    // Still 1: only the ARROZ count is stored. The refused 4 left no row behind, and its cell must
    // go back to empty, not keep the typed text.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from itens_inventario where i_qtde1 is not null")), 1);
    EXPECT_EQ(j->GridProdutos->model()->index(1, 5).data().toString(), QString());
    for (const char *r : {"Sim", "Sim", "Sim"}) resp.responder(QString::fromLatin1(r));   // finish, apply, counts differ
    j->tbGravar->click();
    // resp keeps the texts of earlier dialogs too, the refusal above among them, so only the last
    // three are compared. Their number is asserted before the loop indexes them.
    const QStringList perguntas = resp.textos().mid(resp.textos().size() - 3);
    const QStringList esperadas = {QStringLiteral("Deseja realmente finalizar este processo de contagem?"),
                                   QStringLiteral("Deseja aplicar esta contagem no estoque?"),
                                   QStringLiteral("As contagens de Produtos estão divergentes!")};
    ASSERT_EQ(perguntas.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(perguntas[i].contains(esperadas[i])) << perguntas[i].toStdString();
    EXPECT_EQ(j->InventarioMostrado(), 0);
    EXPECT_FALSE(j->tbLista->isEnabled());
    resp.responder(QStringLiteral("OK"));
    j->tbInventario->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Busque um inventário.")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario where inv_sta = 'FA'")), 1);
    // Applying replaced the stock of 10 with the counted 12; the status alone would not prove
    // that.
    EXPECT_EQ(Contar(QStringLiteral("select estqtde::int from est where estempparcod = 7200 and estprocod = 72001")), 12);
    EXPECT_EQ(resp.naoEsperados(), 0);
}

// Walks through two different refusals in the same window. After each one the inventory table must
// still be empty, which shows that a refused opening leaves nothing half created.
TEST_F(FrmCtrlContagemEstTest, RecusasDaAberturaEFiltroInvalido)
{
    // One product with a diverging quantity is enough to stop an ordinary opening. The mark stays
    // set for the rest of the test, so the rotating opening further down succeeds in spite of it.
    ExecutarComando(QStringLiteral("update est set estqtdediverg = 1 where estempparcod = 7200 and estprocod = 72002"));
    QPointer<TFrmCtrlContagemEst> j = abrir<TFrmCtrlContagemEst>();
    resp.responder(QStringLiteral("OK"));
    j->tbAbrir->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Existem produtos com estoque 'DIVERGENTE'.")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario")), 0);
    // a rotating one opens anyway; a letter in a code is refused on its field
    j->CheckRotativo->click();
    j->EditFam->setText(QStringLiteral("9x"));
    resp.responder(QStringLiteral("OK"));
    j->tbAbrir->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Código inválido: 9x")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario")), 0);
    // With the field corrected the same window opens without being reset, and family 9 narrows the
    // list to a single product.
    j->EditFam->setText(QStringLiteral("9"));
    j->tbAbrir->click();
    EXPECT_GT(j->InventarioMostrado(), 0);
    EXPECT_EQ(j->GridProdutos->model()->rowCount(), 1);
    // "Não": finished without applying
    for (const char *r : {"Sim", "Não"}) resp.responder(QString::fromUtf8(r));
    // The count is written straight to the table, past the grid's own checks. No where clause is
    // needed because the inventory holds one item.
    ExecutarComando(QStringLiteral("update itens_inventario set i_qtde1 = 30"));
    j->tbGravar->click();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario where inv_sta = 'FN' and inv_usrfinid = 7210")), 1);
    EXPECT_EQ(resp.naoEsperados(), 0);
}

// Several products chosen in the product list open a rotating inventory of those with a
// principal supplier; a finished one found through "&Buscar" is read-only, its count columns
// painted; title clicks search the item and lot grids.
TEST_F(FrmCtrlContagemEstTest, VariosProdutosBuscaSomenteLeituraEBuscaPorTitulo)
{
    QPointer<TFrmCtrlContagemEst> j = abrir<TFrmCtrlContagemEst>();
    j->CheckRotativo->click();
    // The handler receives the dialog that opens next. An ASSERT inside it leaves only the lambda,
    // not the test, so the checks after the click still run.
    resp.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormLAvanc *>(d);
        ASSERT_TRUE(f);
        emit f->DBGridB->horizontalHeader()->sectionClicked(0);   // every row
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
    });
    j->findChild<QToolButton *>(QStringLiteral("bbPro"))->click();
    EXPECT_EQ(j->EditPro->text(), QStringLiteral("VÁRIOS"));
    EXPECT_EQ(j->EditProDes->text().split(u',').size(), 4);   // the out-of-line one is not listed
    j->tbAbrir->click();
    const int n = j->InventarioMostrado();
    ASSERT_GT(n, 0) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->GridProdutos->model()->rowCount(), 3);   // the one without supplier left out
    // Cells are addressed by number throughout these tests, so a column added or moved shifts
    // them; the total and the header of column 14 pin the layout.
    EXPECT_EQ(j->GridProdutos->model()->columnCount(), 19);
    EXPECT_EQ(j->GridProdutos->model()->headerData(14, Qt::Horizontal).toString(), QStringLiteral("i_estqtde"));
    EXPECT_FALSE(j->tbBuscar->isEnabled());

    // The status is changed behind the window's back, then the window is emptied: searching is
    // possible only while no inventory is shown.
    ExecutarComando(QStringLiteral("update inventario set inv_sta = 'FN' where inv_id = :0"), n);
    j->MostrarInventario(0);
    EXPECT_TRUE(j->tbBuscar->isEnabled());
    resp.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        QTest::keyClick(f->DBGridB, Qt::Key_Return);   // the newest
    });
    j->tbBuscar->click();
    ASSERT_EQ(j->InventarioMostrado(), n);
    EXPECT_EQ(j->EditSituacao->text(), QStringLiteral("Contagem Finalizada e Não Aplicada"));
    EXPECT_FALSE(j->tbGravar->isEnabled());
    auto *itens = qobject_cast<QStandardItemModel *>(j->GridProdutos->model());
    // Columns 5 to 7 hold the counts. They must be locked and painted, while the description in
    // column 1 keeps another colour.
    for (int c : {5, 6, 7}) {
        EXPECT_FALSE(itens->item(0, c)->isEditable());
        EXPECT_EQ(itens->item(0, c)->background().color(), QColor(0xFF, 0xFF, 0xBF));
    }
    EXPECT_NE(itens->item(0, 1)->background().color(), QColor(0xFF, 0xFF, 0xBF));

    const auto buscar = [](const QString &texto) {
        // The text is captured by value because the handler runs later, when the argument given to
        // buscar no longer exists.
        return [texto](QWidget *d) {
            auto *e = qobject_cast<QInputDialog *>(d);
            ASSERT_NE(e, nullptr);
            e->setTextValue(texto);
            e->accept();
        };
    };
    resp.responderCom(buscar(QStringLiteral("vac")));
    emit j->GridProdutos->horizontalHeader()->sectionClicked(1);
    // An ASSERT, since the lots checked next belong to whichever product is current. Lower case
    // "vac" finding VACINA also shows that the search ignores case.
    ASSERT_EQ(itens->item(j->GridProdutos->currentIndex().row(), 1)->text(), QStringLiteral("VACINA"));
    EXPECT_EQ(j->GridLotes->model()->rowCount(), 2);   // the lots of the current product
    resp.responderCom(buscar(QStringLiteral("lote u")));
    emit j->GridLotes->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(j->GridLotes->model()->index(j->GridLotes->currentIndex().row(), 1).data().toString(), QStringLiteral("LOTE UM"));
    // A miss raises two dialogs, the input and then the message, so two answers are queued in that
    // order.
    resp.responderCom(buscar(QStringLiteral("zz")));
    resp.responder(QStringLiteral("OK"));
    emit j->GridLotes->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Lote não encontrado.")));
    EXPECT_TRUE(resp.titulos().contains(QStringLiteral("Busca de Lote")));
    EXPECT_EQ(resp.naoEsperados(), 0);
}

// The stock condition of the filters narrows the review list.
TEST_F(FrmCtrlContagemEstTest, CondicaoDoEstoqueNaLista)
{
    ExecutarComando(QStringLiteral("update est set estqtde = 0 where estempparcod = 7200 and estprocod = 72001"));
    QPointer<TFrmCtrlContagemEst> j = abrir<TFrmCtrlContagemEst>();
    j->tbAbrir->click();
    const int n = j->InventarioMostrado();
    ASSERT_GT(n, 0) << resp.ultimoTexto().toStdString();
    struct Caso {
        int condicao;
        int linhas;
    };
    // Condition 0 keeps all three products; 1 and 2 split them into two and one. The inventory is
    // shown again after each change so that the rows belong to the new condition.
    for (const Caso &c : {Caso{0, 3}, Caso{1, 2}, Caso{2, 1}}) {
        j->ComboCondicao->setCurrentIndex(c.condicao);
        j->MostrarInventario(n);
        EXPECT_EQ(j->GridProdutos->model()->rowCount(), c.linhas) << c.condicao;
    }
}

// A count typed in the cell's editor and confirmed with Enter is written and the next row
// becomes current, same column.
TEST_F(FrmCtrlContagemEstTest, EnterGravaEDesce)
{
    QPointer<TFrmCtrlContagemEst> j = abrir<TFrmCtrlContagemEst>();
    j->tbAbrir->click();
    ASSERT_GT(j->InventarioMostrado(), 0) << resp.ultimoTexto().toStdString();
    const QModelIndex i = j->GridProdutos->model()->index(0, 5);
    j->GridProdutos->setCurrentIndex(i);
    j->GridProdutos->edit(i);
    // Opening the editor moves the focus to it, which is how the test reaches it; null would mean
    // that the cell did not go into editing.
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("12"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's delegate commits on Enter through a queued call, so the count is neither stored nor the
    // row changed until the events run.
    QCoreApplication::processEvents();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from itens_inventario where i_proid = 72001 and i_qtde1 = 12")), 1);
    EXPECT_EQ(j->GridProdutos->currentIndex().row(), 1);
    EXPECT_EQ(j->GridProdutos->currentIndex().column(), 5);
    EXPECT_EQ(resp.naoEsperados(), 0);
}

// Every situation reads whole in its field at the size the window opens with, the filters of
// "Inventário ROTATIVO" shown or not.
TEST_F(FrmCtrlContagemEstTest, SituacaoInteiraNoCampo)
{
    QPointer<TFrmCtrlContagemEst> j = abrir<TFrmCtrlContagemEst>();
    j->tbAbrir->click();
    const int n = j->InventarioMostrado();
    ASSERT_GT(n, 0) << resp.ultimoTexto().toStdString();
    // Taken once, before the loop, so that no combination of status and filters may widen the
    // window to make the text fit.
    const int largura = j->width();
    for (const bool rotativo : {false, true}) {
        j->MostrarInventario(0);
        // A click toggles, so it is made only when the tick differs from the wanted state.
        if (j->CheckRotativo->isChecked() != rotativo) j->CheckRotativo->click();
        for (const char *sta : {"AB", "FA", "FN"}) {
            SCOPED_TRACE(std::string(sta) + (rotativo ? " rotativo" : ""));
            // Values are matched by number, not by place in the text: n goes to :0 and the status
            // to :1.
            ExecutarComando(QStringLiteral("update inventario set inv_sta = :1 where inv_id = :0"), {n, QString::fromLatin1(sta)});
            j->MostrarInventario(n);
            QCoreApplication::processEvents();
            EXPECT_EQ(j->width(), largura);
            // Guards the next check, which an empty field would pass without showing anything.
            EXPECT_TRUE(j->EditSituacao->text().startsWith(QStringLiteral("Contagem "))) << j->EditSituacao->text().toStdString();
            EXPECT_TRUE(TextoCabe(j->EditSituacao)) << j->EditSituacao->text().toStdString() << " in " << j->EditSituacao->width();
        }
    }
}

// "Inventário ROTATIVO" ticked shows the filters: the window stays within a 1366x768 screen
// (the body scrolls) and the focus stays on the tick.
TEST_F(FrmCtrlContagemEstTest, RotativoMarcadoCabeNaTela)
{
    QPointer<TFrmCtrlContagemEst> j = abrir<TFrmCtrlContagemEst>();
    Usuario u(j);
    u.clicar(j->CheckRotativo->text());
    Usuario::processar();
    EXPECT_TRUE(j->GroupFiltros->isVisible());
    // The available area leaves out panels and docks, and frameGeometry includes the title bar and
    // borders, so the whole window is measured against the usable space.
    const QRect area = j->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(j->frameGeometry())) << j->frameGeometry().width() << "x" << j->frameGeometry().height();
    j->showMaximized();
    Usuario::processar();
    EXPECT_TRUE(area.contains(j->frameGeometry())) << "maximised: " << j->frameGeometry().width() << "x" << j->frameGeometry().height();
    EXPECT_EQ(Usuario::foco(), j->CheckRotativo);
    // on a 1366x768 laptop, filters shown: "Finalizar" in view and the products' grid shows rows
    j->showNormal();
    j->resize(1366, 740);
    Usuario::processar();
    // A layout that needs more than 740 would hold the window taller than the size just asked for.
    EXPECT_LE(j->minimumSizeHint().height(), 740);
    // The button's corner is converted to window coordinates before the comparison. isVisible
    // alone is not enough: it stays true for a button lying outside the visible part.
    const QRect finalizar(j->tbGravar->mapTo(j, QPoint(0, 0)), j->tbGravar->size());
    EXPECT_TRUE(j->tbGravar->isVisible());
    EXPECT_TRUE(j->rect().contains(finalizar)) << finalizar.y() << " in " << j->height();
    const int linha = j->GridProdutos->verticalHeader()->defaultSectionSize();
    // The viewport excludes the header, so this is room for real rows: with rows 30 high, at least
    // 150 pixels.
    EXPECT_GE(j->GridProdutos->viewport()->height(), 5 * linha) << j->GridProdutos->viewport()->height();
}

} // namespace
