// Mark columns kept by the window (a QTableWidget or a model of its own) go through
// TGridCustomizado as the dataset grids do: a double click or Space flips a row once, the
// title marks all, the mark cell never opens an editor; a mark shown as a check box also
// flips with a click on its cell.
#include "framework/grid/GridCustomizado.h"
#include "support/JanelaTeste.h"
#include "support/Usuario.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kX = QStringLiteral("X");

// A picker as the windows have: rows in memory, the mark shown as "X" in column 0.
struct JanelaMarcas {
    explicit JanelaMarcas(bool tabelaPropria)
    {
        auto *l = new QVBoxLayout(&janela);
        if (tabelaPropria) {
            auto *t = new QTableWidget(3, 3, &janela);
            t->setHorizontalHeaderLabels({QString(), QStringLiteral("Número"), QStringLiteral("Valor")});
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    auto *i = new QTableWidgetItem(c == 0 ? QString() : QString::number(r * 10 + c));
                    if (c > 0) i->setFlags(i->flags() & ~Qt::ItemIsEditable);   // only the mark was editable
                    t->setItem(r, c, i);
                }
            grade = t;
        } else {
            auto *m = new QStandardItemModel(3, 3, &janela);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    auto *i = new QStandardItem(c == 0 ? QString() : QString::number(r * 10 + c));
                    i->setEditable(c == 0);
                    m->setItem(r, c, i);
                }
            grade = new QTableView(&janela);
            grade->setModel(m);
            grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        }
        grade->setObjectName(QStringLiteral("grade"));
        // the triggers some windows had: a key or a double click opened a text cursor on the mark
        grade->setEditTriggers(QAbstractItemView::AllEditTriggers);
        l->addWidget(grade);
        janela.resize(500, 300);
        TGridCustomizado::DaGrade(grade)->DefinirColunaMarcacao(0, [this](int linha) {
            ++chamadas;
            const QModelIndex i = grade->model()->index(linha, 0);
            grade->model()->setData(i, i.data().toString() == kX ? QString() : kX);
        });
    }
    QStringList marcas() const
    {
        QStringList r;
        for (int l = 0; l < 3; ++l) r << grade->model()->index(l, 0).data().toString();
        return r;
    }
    QWidget janela;
    QTableView *grade = nullptr;
    int chamadas = 0;
};

class ColunaMarcacaoTest : public TesteComDialogos {};

TEST_F(ColunaMarcacaoTest, EspacoEDuploCliqueInvertemUmaVezSemEditor)
{
    struct Gesto {
        const char *nome;
        int linha, coluna;
        bool duplo;
    };
    const Gesto gestos[] = {{"Space on the mark", 1, 0, false}, {"double click on the mark", 2, 0, true}, {"double click on another cell", 0, 2, true}};
    for (bool tabelaPropria : {true, false}) {
        for (const Gesto &g : gestos) {
            SCOPED_TRACE(std::string(tabelaPropria ? "QTableWidget, " : "model of its own, ") + g.nome);
            JanelaMarcas j(tabelaPropria);
            Usuario u(&j.janela);
            if (g.duplo) u.duploCliqueCelula(QStringLiteral("grade"), g.linha, g.coluna);
            else u.espacoNaCelula(QStringLiteral("grade"), g.linha, g.coluna);
            Usuario::processar();
            QStringList esperado{QString(), QString(), QString()};
            esperado[g.linha] = kX;
            EXPECT_EQ(j.marcas(), esperado);
            EXPECT_EQ(j.chamadas, 1);
            for (QLineEdit *editor : j.grade->viewport()->findChildren<QLineEdit *>()) EXPECT_FALSE(editor->isVisible()) << "no editor opened";
            EXPECT_EQ(Usuario::foco(), j.grade);
        }
    }
}

TEST_F(ColunaMarcacaoTest, OTituloMarcaTodasEDesmarcaQuandoTodasMarcadas)
{
    for (bool tabelaPropria : {true, false}) {
        SCOPED_TRACE(tabelaPropria ? "QTableWidget" : "model of its own");
        JanelaMarcas j(tabelaPropria);
        Usuario u(&j.janela);
        u.espacoNaCelula(QStringLiteral("grade"), 1, 0);
        const QHeaderView *titulo = j.grade->horizontalHeader();
        const QPoint ponto(titulo->sectionViewportPosition(0) + titulo->sectionSize(0) / 2, titulo->height() / 2);
        QTest::mouseClick(titulo->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
        EXPECT_EQ(j.marcas(), (QStringList{kX, kX, kX}));
        QTest::mouseClick(titulo->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
        EXPECT_EQ(j.marcas(), (QStringList{QString(), QString(), QString()}));
    }
}

// A mark shown as a check box: a click anywhere on its cell (on the box or beside it) flips it
// once through the window's routine, as Space does; a double click there flips it once; a
// click on another cell only makes that row current; a mark the window made read-only stays.
TEST_F(ColunaMarcacaoTest, MarcaEmCaixaViraComCliqueNaCelula)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *t = new QTableWidget(3, 2, &janela);
    t->setObjectName(QStringLiteral("grade"));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setColumnWidth(0, 120);   // room beside the box
    for (int r = 0; r < 3; ++r) {
        auto *marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (r == 2 ? Qt::NoItemFlags : Qt::ItemIsUserCheckable));
        marca->setCheckState(Qt::Unchecked);
        t->setItem(r, 0, marca);
        t->setItem(r, 1, new QTableWidgetItem(QString::number(r)));
    }
    l->addWidget(t);
    janela.resize(500, 300);
    int chamadas = 0;
    TGridCustomizado::DaGrade(t)->DefinirColunaMarcacao(0, [&](int linha) {
        ++chamadas;
        QTableWidgetItem *m = t->item(linha, 0);
        if (m->flags() & Qt::ItemIsUserCheckable) m->setCheckState(m->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    Usuario u(&janela);
    const QString g = QStringLiteral("grade");
    auto marcas = [&] {
        QString r;
        for (int i = 0; i < 3; ++i) r += u.marca(g, i) == Qt::Checked ? u'X' : u'.';
        return r;
    };
    struct Passo {
        const char *gesto;
        std::function<void()> fazer;
        QString marcas;
        int chamadas;
    };
    const QRect celula0 = t->visualRect(t->model()->index(0, 0));
    const QList<Passo> passos = {
        {"click beside the box", [&] { Usuario::clicarEm(t->viewport(), QPoint(celula0.right() - 10, celula0.center().y())); }, "X..", 1},
        {"click on the box", [&] { u.clicarMarca(g, 0); }, "...", 2},
        {"click on another cell", [&] { u.clicarCelula(g, 1, 1); }, "...", 2},
        {"Space on the row", [&] { u.tecla(Qt::Key_Space); }, ".X.", 3},
        {"double click on the mark", [&] { u.duploCliqueCelula(g, 0, 0); }, "XX.", 4},
        {"double click on another cell", [&] { u.duploCliqueCelula(g, 1, 1); }, "X..", 5},
        {"click on a read-only mark", [&] { u.clicarCelula(g, 2, 0); }, "X..", 5},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.gesto);
        p.fazer();
        Usuario::processar();
        EXPECT_EQ(marcas(), p.marcas);
        EXPECT_EQ(chamadas, p.chamadas);
    }
    EXPECT_EQ(t->currentRow(), 2);
}

TEST_F(ColunaMarcacaoTest, RotinaPropriaDeTodas)
{
    JanelaMarcas j(true);
    int todas = 0;
    TGridCustomizado *g = TGridCustomizado::DaGrade(j.grade);
    EXPECT_EQ(g, j.grade->findChild<TGridCustomizado *>()) << "one helper per grid";
    g->DefinirColunaMarcacao(0, [&j](int) { ++j.chamadas; }, [&todas] { ++todas; });
    g->TratarCliqueTitulo(0);
    EXPECT_EQ(todas, 1);
    EXPECT_EQ(j.chamadas, 0);
}

} // namespace
