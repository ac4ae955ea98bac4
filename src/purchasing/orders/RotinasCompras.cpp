#include "purchasing/orders/RotinasCompras.h"

#include "purchasing/orders/FormAtualCusto.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasCompras()
{
    RegistrarRotina<TFormAtualCusto>(QStringLiteral("formatualcusto"));
}
