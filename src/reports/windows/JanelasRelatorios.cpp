#include "reports/windows/JanelasRelatorios.h"

#include "reports/windows/FormRelCRecebResumo.h"
#include "shell/RegistroRotinas.h"

void RegistrarJanelasRelatorios() { RegistrarRotina<TFormRelCRecebResumo>(QStringLiteral("formrelcrecebresumo")); }
