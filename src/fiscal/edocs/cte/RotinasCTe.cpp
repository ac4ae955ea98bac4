/*
 * Registers one window class with the shell under key "formcte".
 */
#include "fiscal/edocs/cte/RotinasCTe.h"

#include "fiscal/edocs/cte/FormCTe.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasCTe() { RegistrarRotina<TFormCTe>(QStringLiteral("formcte")); }
