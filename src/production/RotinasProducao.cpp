#include "production/RotinasProducao.h"

#include "production/baskets/window/FormCestaProp.h"
#include "shell/RegistroRotinas.h"

void RegistrarJanelasProducao()
{
    RegistrarRotina<TFormCestaProp>(QStringLiteral("formcestaprop"));
}
