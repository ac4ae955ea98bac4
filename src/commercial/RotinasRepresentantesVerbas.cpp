/*
 * Binds seven menu keys to their window classes, one RegistrarRotina instantiation per window, so
 * a further window needs both its include and a line in the function.
 */
#include "commercial/RotinasRepresentantesVerbas.h"

#include "commercial/representatives/FormRCAMv.h"
#include "commercial/representatives/FormRCAPro.h"
#include "commercial/restrictions/FormGCE.h"
#include "commercial/restrictions/FormRestrVenda.h"
#include "commercial/verba/FormContratoVerba.h"
#include "commercial/verba/FormRelContratoVerba.h"
#include "commercial/verba/FormUtilizacaoVerba.h"
#include "shell/RegistroRotinas.h"

// Each key is the class name without its leading T, in lower case: TFormGCE answers to "formgce".
void RegistrarRotinasRepresentantesVerbas()
{
    RegistrarRotina<TFormRCAMv>(QStringLiteral("formrcamv"));
    RegistrarRotina<TFormRCAPro>(QStringLiteral("formrcapro"));
    RegistrarRotina<TFormRestrVenda>(QStringLiteral("formrestrvenda"));
    RegistrarRotina<TFormGCE>(QStringLiteral("formgce"));
    RegistrarRotina<TFormContratoVerba>(QStringLiteral("formcontratoverba"));
    RegistrarRotina<TFormUtilizacaoVerba>(QStringLiteral("formutilizacaoverba"));
    RegistrarRotina<TFormRelContratoVerba>(QStringLiteral("formrelcontratoverba"));
}
