#include "registers/parties/representatives/RotinasRCA.h"

#include "registers/parties/representatives/FormAdmRCA.h"
#include "registers/parties/representatives/FormRCA.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasRCA()
{
    RegistrarRotina(QStringLiteral("formrca"), QStringLiteral("TFormRCA"), []() -> QWidget * { return new TFormRCA; });
    RegistrarRotina(QStringLiteral("formadmrca"), QStringLiteral("TFormAdmRCA"), []() -> QWidget * { return new TFormAdmRCA; });
}
