/*
 * Links menu keys to the production window classes through RegistrarRotina. A window absent from
 * this list has no key registered here.
 */
#include "production/RotinasProducao.h"

#include "production/baskets/window/FormCestaEP.h"
#include "production/baskets/window/FormCestaOP.h"
#include "production/baskets/window/FormCestaProp.h"
#include "production/baskets/window/FormCestaPropAprov.h"
#include "production/baskets/window/FormCestaTroca.h"
#include "production/composition/window/FormCompPro.h"
#include "production/composition/window/FormICustoPro.h"
#include "production/entry/window/FormNFEP.h"
#include "production/orders/window/FormConsultaOP.h"
#include "production/orders/window/FormOP.h"
#include "shell/RegistroRotinas.h"

void RegistrarJanelasProducao()
{
    // The key text is what identifies the window, and it does not always follow the class name:
    // TFormCestaTroca is registered as "formcestaopalt" and TFormICustoPro as "formicustoprod".
    // Renaming a class therefore must not alter its key.
    RegistrarRotina<TFormCestaProp>(QStringLiteral("formcestaprop"));
    RegistrarRotina<TFormCestaPropAprov>(QStringLiteral("formcestapropaprov"));
    RegistrarRotina<TFormCestaOP>(QStringLiteral("formcestaop"));
    RegistrarRotina<TFormCestaEP>(QStringLiteral("formcestaep"));
    RegistrarRotina<TFormCestaTroca>(QStringLiteral("formcestaopalt"));
    RegistrarRotina<TFormCompPro>(QStringLiteral("formcomppro"));
    RegistrarRotina<TFormICustoPro>(QStringLiteral("formicustoprod"));
    RegistrarRotina<TFormOP>(QStringLiteral("formop"));
    RegistrarRotina<TFormNFEP>(QStringLiteral("formnfep"));
    RegistrarRotina<TFormConsultaOP>(QStringLiteral("formconsultaop"));
}
