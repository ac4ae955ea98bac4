#include "production/RotinasProducao.h"

#include "production/baskets/window/FormCestaProp.h"
#include "production/baskets/window/FormCestaPropAprov.h"
#include "shell/RegistroRotinas.h"

void RegistrarJanelasProducao()
{
    RegistrarRotina<TFormCestaProp>(QStringLiteral("formcestaprop"));
    RegistrarRotina<TFormCestaPropAprov>(QStringLiteral("formcestapropaprov"));
}
