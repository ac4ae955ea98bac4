// The customer's child registers inside the customer's own save and cancel.
#include "registers/parties/customers/DMCli.h"

void TDMCli::GravarTabelasFilhas(int parcod, bool inclusao) { Filhos.Gravar(parcod, inclusao); }

// A cancelled change or insert drops what was typed in the child registers too.
void TDMCli::AposCancelar() { Filhos.Abrir(Codigo()); }
