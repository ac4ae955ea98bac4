#include "production/RotinasProducao.h"

#include "production/baskets/window/FormCestaEP.h"
#include "production/baskets/window/FormCestaOP.h"
#include "production/baskets/window/FormCestaProp.h"
#include "production/baskets/window/FormCestaPropAprov.h"
#include "production/baskets/window/FormCestaTroca.h"
#include "shell/RegistroRotinas.h"

void RegistrarJanelasProducao()
{
    RegistrarRotina<TFormCestaProp>(QStringLiteral("formcestaprop"));
    RegistrarRotina<TFormCestaPropAprov>(QStringLiteral("formcestapropaprov"));
    RegistrarRotina<TFormCestaOP>(QStringLiteral("formcestaop"));
    RegistrarRotina<TFormCestaEP>(QStringLiteral("formcestaep"));
    RegistrarRotina<TFormCestaTroca>(QStringLiteral("formcestaopalt"));
}
