/*
 * Builds the small input controls that the fiscal windows have in common; the parent passed in
 * owns the new widget, and the object name given lets it be found later.
 */
#include "books/listings/ControlesLivros.h"

#include <QDateEdit>
#include <QToolBar>
#include <QToolButton>

QToolButton *BotaoLivroFiscal(QWidget *pai, const char *nome, const QString &legenda, QToolBar *barra)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(legenda);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (barra) barra->addWidget(b);
    return b;
}

QDateEdit *DataLivroFiscal(QWidget *pai, const char *nome)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}
