/*
 * Ties the key formcli to a factory that builds a new TFormCli per call.
 */
#include "registers/parties/customers/RotinasClientes.h"

#include "registers/parties/customers/FormCli.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasClientes()
{
    RegistrarRotina(QStringLiteral("formcli"), QStringLiteral("TFormCli"), []() -> QWidget * { return new TFormCli; });
}
