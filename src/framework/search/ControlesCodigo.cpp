/*
 * Builds the description edit and the list button that accompany a code edit; the parent widget
 * given owns and deletes them.
 */
#include "framework/search/ControlesCodigo.h"

#include <QLineEdit>
#include <QToolButton>

QLineEdit *CriarEditDescricao(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    // Stops typing only; code can still set the text.
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QToolButton *CriarBotaoLista(QWidget *pai, const QString &nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    // A click on the button leaves the focus in the code edit.
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(false);
    return b;
}
