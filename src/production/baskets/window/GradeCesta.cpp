/*
 * Builds the grids and line edits of the basket windows and converts between Decimal and the text
 * they show. Text written by DinheiroCesta can be read back by LerDecimalCesta, which drops the
 * thousands dots.
 */
#include "production/baskets/window/GradeCesta.h"

#include "framework/data/FormatoCampo.h"
#include "framework/forms/Mensagem.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

QTableWidget *CriarGradeCesta(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    // The second column takes the spare width, so it must exist first.
    if (titulos.size() > 1) g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return g;
}

void PreencherGradeCesta(QTableWidget *grade, const QList<QStringList> &linhas, const QList<int> &numericas, const QList<QColor> &cores)
{
    // Read before the row count changes, since shrinking the grid can move the current row. With
    // row 4 current and three new rows, row 0 is selected.
    const int atual = grade->currentRow();
    // Keeps the grid's own signals, such as a change of current cell, from reaching handlers while
    // rows are half filled.
    const QSignalBlocker bloqueio(grade);
    grade->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < grade->columnCount(); ++c) {
            // A row with fewer texts than columns gets empty cells.
            auto *item = new QTableWidgetItem(linhas[r].value(c));
            if (numericas.contains(c)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (r < cores.size() && cores[r].isValid()) item->setForeground(cores[r]);
            // The table owns the item and deletes the one it replaces.
            grade->setItem(r, c, item);
        }
    if (!linhas.isEmpty()) grade->setCurrentCell(atual >= 0 && atual < linhas.size() ? atual : 0, 0);
}

QLineEdit *EditCesta(QWidget *pai, const char *nome, int tamanho, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    // Zero leaves Qt's default length limit.
    if (tamanho > 0) e->setMaxLength(tamanho);
    e->setReadOnly(somenteLeitura);
    return e;
}

QString InteiroCesta(const Decimal &d) { return FormatarNumero(QStringLiteral("#0"), d); }
QString QuantidadeCesta(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.##"), d); }
QString DinheiroCesta(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

Decimal LerDecimalCesta(const QString &texto)
{
    QString t = texto.trimmed();
    // "1.234,56" goes to the parser as "1234,56".
    t.remove(u'.');
    Decimal d;
    return Decimal::tentarLer(t, d) ? d : Decimal(0);
}
