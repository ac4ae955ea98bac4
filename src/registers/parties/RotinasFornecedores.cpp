/*
 * Registers the supplier window under "formforn" with a factory that creates it without a parent.
 */
#include "registers/parties/RotinasFornecedores.h"

#include "registers/parties/FormForn.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasFornecedores()
{
    RegistrarRotina(QStringLiteral("formforn"), QStringLiteral("TFormForn"), []() -> QWidget * { return new TFormForn; });
}
