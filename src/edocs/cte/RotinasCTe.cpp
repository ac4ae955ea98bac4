/*
 * Ties the menu key "formcte" to the TFormCTe window in the routine registry.
 */
#include "edocs/cte/RotinasCTe.h"

#include "edocs/cte/FormCTe.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasCTe() { RegistrarRotina<TFormCTe>(QStringLiteral("formcte")); }
