/*
 * Builds a tool button that its parent widget owns and returns it for further wiring; layout must
 * not be null.
 */
#include "finance/titles/payroll/ControlesFolha.h"

#include <QLayout>
#include <QToolButton>

QToolButton *CriarBotaoTextoFolha(const char *nome, const QString &texto, QWidget *pai, QLayout *layout)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(b);
    return b;
}
