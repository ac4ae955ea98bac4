#include "commercial/RotinasComercial.h"

#include "commercial/goals/FormMeta.h"
#include "commercial/goals/FormMetaAtac.h"
#include "commercial/monthly/FormMetaRcaDistri.h"
#include "commercial/quotas/FrmCota_Venda.h"
#include "commercial/standing/FormMetaParceiro.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasComercial()
{
    RegistrarFormMeta();
    RegistrarRotina<TFormMetaAtac>(QStringLiteral("formmetaatac"));
    RegistrarRotina<TFormMetaRcaDistri>(QStringLiteral("commetamrd"));
    RegistrarRotina<TFrmCota_Venda>(QStringLiteral("frmcota_venda"));
    RegistrarRotina<TFrmMetaCLI>(QStringLiteral("frmmetacli"));
    RegistrarRotina<TFrmMetaRCA>(QStringLiteral("frmmetarca"));
    RegistrarRotina<TFormMetaVendedorApoio>(QStringLiteral("formmetavendedorapoio"));
}
