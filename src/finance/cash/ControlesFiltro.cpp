#include "finance/cash/ControlesFiltro.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>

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

QHBoxLayout *LinhaControles(const QList<QWidget *> &controles)
{
    auto *h = new QHBoxLayout;
    h->setSpacing(2);
    for (QWidget *w : controles) h->addWidget(w);
    return h;
}
