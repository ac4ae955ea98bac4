/*
 * Registers the supplier window under its menu key, with a factory that creates a new window per
 * call.
 */
#include "registers/parties/suppliers/RotinasFornecedores.h"

#include "registers/parties/suppliers/FormForn.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasFornecedores()
{
    RegistrarRotina(QStringLiteral("formforn"), QStringLiteral("TFormForn"), []() -> QWidget * { return new TFormForn; });
}
