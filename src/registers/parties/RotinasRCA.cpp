/*
 * Registers the representative window and its administration window under separate keys, each with
 * a factory that creates it without a parent.
 */
#include "registers/parties/RotinasRCA.h"

#include "registers/parties/FormAdmRCA.h"
#include "registers/parties/FormRCA.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasRCA()
{
    RegistrarRotina(QStringLiteral("formrca"), QStringLiteral("TFormRCA"), []() -> QWidget * { return new TFormRCA; });
    RegistrarRotina(QStringLiteral("formadmrca"), QStringLiteral("TFormAdmRCA"), []() -> QWidget * { return new TFormAdmRCA; });
}
