/*
 * Builds table widgets that start with no rows and with editing off, and the cells that go in
 * them; a column can also be given a delegate whose line editors take only unsigned numbers.
 */
#include "logistics/conference/GradeConferencia.h"

#include <QHeaderView>
#include <algorithm>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>

QTableWidgetItem *CelulaConferencia(const QString &texto, bool editavel)
{
    auto *c = new QTableWidgetItem(texto);
    if (!editavel) c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}

QTableWidget *CriarGradeConferencia(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    // Even a cell with the editable flag stays closed to the user until the caller sets other
    // triggers.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // every column as wide as its title, bold as the header draws it over a selected row
    QHeaderView *cabecalho = g->horizontalHeader();
    for (int c = 0; c < g->columnCount(); ++c) g->setColumnWidth(c, std::max(cabecalho->defaultSectionSize(), cabecalho->sectionSizeHint(c)));
    return g;
}

namespace {

class TDelegadoValorConferencia : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
        // The whole text must match: "12,5", ",5" and even an empty text pass, "-1" and "1,2,3" do
        // not. The editor owns the validator.
        if (auto *e = qobject_cast<QLineEdit *>(editor))
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*([.,]\\d*)?")), e));
        return editor;
    }
};

} // namespace

void ColunaValorConferencia(QTableWidget *grade, int coluna)
{
    // Qt does not take ownership of a column delegate, so the grid is made its parent and frees
    // it.
    grade->setItemDelegateForColumn(coluna, new TDelegadoValorConferencia(grade));
}
