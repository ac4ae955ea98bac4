#pragma once
// Helpers of the finance register tests: typing into a declared entry as the user does (the
// edit emptied first).
#include "registers/parties/CadastroSimplesTeste.h"

#include "registers/parties/simple/FormCadastroSimples.h"

#include <QLineEdit>

inline void DigitarNoCadastro(TFormCadastroSimples *janela, const char *controle, const QString &texto)
{
    QWidget *c = janela->controle(QString::fromLatin1(controle));
    ASSERT_TRUE(c) << controle;
    c->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(c)) e->clear();
    Digitar(c, texto);
}
