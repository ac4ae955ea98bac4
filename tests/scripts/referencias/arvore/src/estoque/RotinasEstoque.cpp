#include "estoque/FormAjuste.h"
void RegistrarRotinasEstoque() { RegistrarRotina<TFormAjuste>(QStringLiteral("formajuste")); }
