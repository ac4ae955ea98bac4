#pragma once
// What a grid shows of its columns' titles: those drawn cut at their width (in the bold font
// the header takes over a selected row), and whether the columns all fit in view side by side.
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTableView>

inline QStringList TitulosCortados(const QTableView *grade)
{
    QStringList cortados;
    const QHeaderView *h = grade->horizontalHeader();
    QFont negrito = h->font();
    negrito.setBold(true);
    const QFontMetrics medida(negrito);
    const int margens = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c)) continue;
        const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
        if (medida.horizontalAdvance(titulo) + margens > h->sectionSize(c)) cortados << titulo;
    }
    return cortados;
}

inline bool ColunasEmVista(const QTableView *grade) { return grade->horizontalHeader()->length() <= grade->viewport()->width(); }
