#include "finance/titles/RotinasFinanceiro.h"

#include "finance/titles/registers/FormTC.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasFinanceiro()
{
    RegistrarRotina<TFormTC>(QStringLiteral("formtc"));
}
