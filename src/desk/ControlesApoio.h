#pragma once
// Small builders of the support desk's tabs: a read-only description edit, a list button, the
// controls of one row side by side.
#include "framework/input/ControlesForm.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <initializer_list>

namespace ControlesApoio {
inline QLineEdit *EditSomenteLeitura(QWidget *pai, const QString &nome)
{
    QLineEdit *e = CriarEditNomeado(pai, nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

inline QToolButton *BotaoLista(QWidget *pai, const QString &nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

inline QWidget *Linha(std::initializer_list<QWidget *> ws)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget *x : ws) h->addWidget(x);
    return w;
}
} // namespace ControlesApoio
