/*
 * Registers the customer window under "formcli" with a factory that creates it without a parent.
 */
#include "registers/parties/RotinasClientes.h"

#include "registers/parties/FormCli.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasClientes()
{
    RegistrarRotina(QStringLiteral("formcli"), QStringLiteral("TFormCli"), []() -> QWidget * { return new TFormCli; });
}
