#include "purchasing/entry/RotinasEntrada.h"

#include "purchasing/entry/FormNF.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasEntrada()
{
    RegistrarRotina<TFormNF>(QStringLiteral("formnf"));
}
