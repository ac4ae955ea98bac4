#include "sales/invoicing/RotinasFaturamento.h"

#include "sales/invoicing/FormCancNF.h"
#include "sales/invoicing/FormEL.h"
#include "sales/invoicing/FormEstCancNF.h"
#include "sales/invoicing/FormFat.h"
#include "sales/invoicing/FormFatPed.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasFaturamento()
{
    // the menu's own conditions of these keys (stock count, open order windows) stay the
    // shell's: no second guard here
    RegistrarRotina<TFormFatPed>(QStringLiteral("formfatped"));
    RegistrarRotina<TFormFat>(QStringLiteral("formfat"));
    RegistrarRotina<TFormEL>(QStringLiteral("formel"));
    RegistrarRotina<TFormCancNF>(QStringLiteral("formcancnf"));
    RegistrarRotina<TFormEstCancNF>(QStringLiteral("formestcancnf"));
}
