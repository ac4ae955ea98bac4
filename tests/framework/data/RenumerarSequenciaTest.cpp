/*
 * Runs RenumerarSequencia on small in-memory models: it orders the rows by one column, numbers
 * them from 1 in another and returns the row count. Columns are given by header name or by index.
 * RenumerandoSequencia is a shared flag, set while rows are being moved and expected to be false
 * again afterwards, even when the call throws.
 */
#include "framework/core/Excecao.h"
#include "framework/data/RenumerarSequencia.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

// Instalment grid: number, due date, value.
std::unique_ptr<QStandardItemModel> parcelas(const std::vector<std::tuple<int, QDate, QString>> &linhas)
{
    auto m = std::make_unique<QStandardItemModel>(0, 3);
    m->setHorizontalHeaderLabels({"parcnum", "parcvenc", "parcvalor"});
    for (const auto &[numero, venc, valor] : linhas) {
        QList<QStandardItem *> itens;
        for (const QVariant &v : {QVariant(numero), QVariant(venc), QVariant(valor)}) {
            auto *i = new QStandardItem;
            // Values keep their own type, so due dates are compared as dates and not as text.
            i->setData(v, Qt::EditRole);
            itens << i;
        }
        // The model takes ownership of the items here.
        m->appendRow(itens);
    }
    return m;
}

QStringList conteudo(const QStandardItemModel &m)
{
    QStringList r;
    for (int i = 0; i < m.rowCount(); ++i)
        r << QStringLiteral("%1 %2 %3").arg(m.data(m.index(i, 0)).toInt()).arg(m.data(m.index(i, 1)).toDate().toString(Qt::ISODate), m.data(m.index(i, 2)).toString());
    return r;
}

TEST(RenumerarSequenciaTest, LinhasEmOrdemNaoMudam)
{
    auto m = parcelas({{1, QDate(2025, 1, 10), "A"}, {2, QDate(2025, 2, 10), "B"}, {3, QDate(2025, 2, 10), "C"}});
    // Rows already in order must not be taken out and put back; the equal dates of B and C do not
    // count as out of order.
    QSignalSpy removidas(m.get(), &QAbstractItemModel::rowsRemoved);
    EXPECT_EQ(RenumerarSequencia(m.get(), QStringLiteral("PARCNUM"), QStringLiteral("parcvenc")), 3);
    EXPECT_EQ(removidas.count(), 0);
    EXPECT_EQ(RenumerarSequencia(nullptr, 0, 1), 0);
}

TEST(RenumerarSequenciaTest, OrdenaPeloVencimentoENumeraDeUm)
{
    bool marcada = false;
    auto m = parcelas({{1, QDate(2025, 2, 10), "A"}, {2, QDate(2025, 3, 10), "B"}, {3, QDate(2025, 1, 10), "C"}, {4, QDate(2025, 2, 10), "D"}});
    // The flag is read in the middle of a removal, as a handler connected to the model would see
    // it.
    QObject::connect(m.get(), &QAbstractItemModel::rowsAboutToBeRemoved, [&] { marcada = RenumerandoSequencia; });
    EXPECT_EQ(RenumerarSequencia(m.get(), QStringLiteral("parcnum"), QStringLiteral("parcvenc")), 4);
    // equal due dates keep their order (A before D)
    EXPECT_EQ(conteudo(*m), (QStringList{"1 2025-01-10 C", "2 2025-02-10 A", "3 2025-02-10 D", "4 2025-03-10 B"}));
    EXPECT_TRUE(marcada);
    EXPECT_FALSE(RenumerandoSequencia);

    // in order but numbered with a gap
    auto g = parcelas({{1, QDate(2025, 1, 10), "A"}, {3, QDate(2025, 2, 10), "B"}});
    RenumerarSequencia(g.get(), 0, 1);
    EXPECT_EQ(conteudo(*g), (QStringList{"1 2025-01-10 A", "2 2025-02-10 B"}));
    EXPECT_THROW(RenumerarSequencia(g.get(), QStringLiteral("naoexiste"), QStringLiteral("parcvenc")), Excecao);
}

// A model that takes no new rows must lose none.
class ModeloSemInclusao : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    // Filling the model with appendRow does not pass through this override, so the test can still
    // set up its two rows.
    bool insertRows(int, int, const QModelIndex & = QModelIndex()) override { return false; }
};

TEST(RenumerarSequenciaTest, ModeloQueRecusaNaoPerdeLinhas)
{
    // The rows start as 2/b, 1/a, out of order by column 1, so the call has to try to move them.
    ModeloSemInclusao m(0, 2);
    m.appendRow({new QStandardItem(QStringLiteral("2")), new QStandardItem(QStringLiteral("b"))});
    m.appendRow({new QStandardItem(QStringLiteral("1")), new QStandardItem(QStringLiteral("a"))});
    EXPECT_THROW(RenumerarSequencia(&m, 0, 1), Excecao);
    EXPECT_EQ(m.rowCount(), 2);
    // Still b first: the refusal left the order alone as well as the count.
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), QStringLiteral("b"));
    EXPECT_FALSE(RenumerandoSequencia);
}

} // namespace
