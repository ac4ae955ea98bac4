#include "commercial/RotinasComercial.h"

#include "commercial/goals/FormMeta.h"
#include "commercial/goals/FormMetaAtac.h"
#include "commercial/monthly/FormMetaRcaDistri.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasComercial()
{
    RegistrarFormMeta();
    RegistrarRotina<TFormMetaAtac>(QStringLiteral("formmetaatac"));
    RegistrarRotina<TFormMetaRcaDistri>(QStringLiteral("commetamrd"));
}
