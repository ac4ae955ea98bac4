#include "production/RotinasProducao.h"

#include "production/baskets/window/FormCestaProp.h"
#include "production/composition/window/FormCompPro.h"
#include "production/composition/window/FormICustoPro.h"
#include "production/entry/window/FormNFEP.h"
#include "production/orders/window/FormOP.h"
#include "shell/RegistroRotinas.h"

void RegistrarJanelasProducao()
{
    RegistrarRotina<TFormCestaProp>(QStringLiteral("formcestaprop"));
    RegistrarRotina<TFormCompPro>(QStringLiteral("formcomppro"));
    RegistrarRotina<TFormICustoPro>(QStringLiteral("formicustoprod"));
    RegistrarRotina<TFormOP>(QStringLiteral("formop"));
    RegistrarRotina<TFormNFEP>(QStringLiteral("formnfep"));
}
