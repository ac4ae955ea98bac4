#include "pricing/promotions/RotinasPromocoes.h"

#include "pricing/promotions/FormDescQtde.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasPromocoes()
{
    RegistrarRotina<TFormDescQtde>(QStringLiteral("formdescqtde"));
}
