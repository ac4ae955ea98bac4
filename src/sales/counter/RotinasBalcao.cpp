#include "sales/counter/RotinasBalcao.h"

#include "sales/counter/FormCaixaBalcao.h"
#include "sales/counter/FormCaixaBalcaoTEF.h"
#include "sales/counter/FormPVBalcao.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasBalcao()
{
    RegistrarRotina<TFormPVBalcao>(QStringLiteral("formpvbalcao"));
    RegistrarRotina<TFormCaixaBalcao>(QStringLiteral("formcaixabalcao"));
    RegistrarRotina<TFormCaixaBalcaoTEF>(QStringLiteral("formcaixabalcaotef"));
}
