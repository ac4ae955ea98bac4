/*
 * Builds the small widgets of filter windows and runs filtered queries into a dataset. Each widget
 * gets its parent, which owns it, and an object name by which it can be found later. The progress
 * bar is driven by the selection list through a callback, not by the window.
 */
#include "finance/cash/ControlesFiltro.h"

#include "finance/cash/ListaSelecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/FiltroSQL.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>

QLineEdit *EditFiltro(const QString &nome, QWidget *pai, bool somenteLeitura, int larguraMaxima)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(somenteLeitura);
    if (larguraMaxima > 0) e->setMaximumWidth(larguraMaxima);
    return e;
}

QDateEdit *DataFiltro(const QString &nome, QWidget *pai, const QDate &dia)
{
    auto *d = new QDateEdit(dia, pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// The layout is returned without a parent, so the caller must install it in a widget or another
// layout, which then takes ownership.
QHBoxLayout *LinhaControles(const QList<QWidget *> &controles)
{
    auto *h = new QHBoxLayout;
    h->setSpacing(2);
    for (QWidget *w : controles) h->addWidget(w);
    return h;
}

QTableView *GradeLeitura(const QString &nome, QWidget *pai, bool linhasInteiras)
{
    auto *g = new QTableView(pai);
    g->setObjectName(nome);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (linhasInteiras) g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

void AbrirComFiltro(TDataSet &ds, const TFiltroSQL &s)
{
    ds.fechar();
    ds.definirSQL(s.sql);
    ds.definirParametros(s.valores);
    ds.abrir();
}

QProgressBar *BarraProgressoMarcacao(const QString &nome, QWidget *pai, TListaSelecao &lista)
{
    auto *barra = new QProgressBar(pai);
    barra->setObjectName(nome);
    barra->setRange(0, 100);
    barra->hide();
    // Replaces any handler the list already had, so a list drives one bar at a time. The handler
    // holds a plain pointer: the list must not report progress once pai has destroyed the bar.
    lista.AoProgredir = [barra](int valor) {
        // A negative value ends the run: 40 shows the bar at 40, 100 leaves it visible and full,
        // and -1 hides it and resets it, so the next run does not appear with the old value.
        if (valor < 0) {
            barra->hide();
            barra->setValue(0);
            return;
        }
        barra->show();
        barra->setValue(valor);
    };
    return barra;
}
