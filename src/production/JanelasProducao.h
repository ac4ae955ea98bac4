#pragma once
// The small pieces the production windows build their panels and grids with.
#include "framework/core/Decimal.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

namespace JanelasProducao {

inline QLineEdit *Edit(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

// A read-only grid of whole rows.
inline QTableWidget *Grade(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    return g;
}

// One row of texts; the columns from colunasTexto on are numbers, aligned right.
inline void Celulas(QTableWidget *g, int linha, const QStringList &textos, int colunasTexto)
{
    for (int c = 0; c < textos.size(); ++c) {
        auto *i = new QTableWidgetItem(textos[c]);
        if (c >= colunasTexto) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->setItem(linha, c, i);
    }
}

// A typed number ("1.234,5"); anything that is not one reads 0.
inline Decimal ValorDigitado(const QString &texto)
{
    QString t = texto.trimmed();
    t.remove(u'.');
    Decimal d;
    if (!Decimal::tentarLer(t, d)) return Decimal(0);
    return d;
}

} // namespace JanelasProducao
