/*
 * Ties the menu keys of this group of windows to their form classes, so that a window can be
 * opened by its key; the keys must match those the menu uses. It also registers one report.
 */
#include "pricing/promotions/RotinasPromocoes.h"

#include "pricing/promotions/FormAtuPrecPed.h"
#include "pricing/promotions/FormBrinde.h"
#include "pricing/promotions/FormCliPP.h"
#include "pricing/promotions/FormDescQtde.h"
#include "pricing/promotions/FormPromocao.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasPromocoes()
{
    RegistrarRotina<TFormDescQtde>(QStringLiteral("formdescqtde"));
    RegistrarRotina<TFormPromocao>(QStringLiteral("formpromocao"));
    RegistrarRotina<TFormAtuPrecPed>(QStringLiteral("formatuprecped"));
    RegistrarRotina<TFormBrinde>(QStringLiteral("formbrinde"));
    RegistrarRotina<TFormCliPP>(QStringLiteral("formclipp"));
    RegistrarRelatorioCliPP();
}
