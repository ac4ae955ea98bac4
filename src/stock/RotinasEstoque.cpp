#include "stock/RotinasEstoque.h"

#include "shell/RegistroRotinas.h"
#include "stock/adjustments/FormAjusteEst.h"

void RegistrarRotinasEstoque()
{
    RegistrarRotina<TFormAjusteEst>(QStringLiteral("formajusteest"));
}
