#include "sales/invoicing/RotinasFaturamento.h"

void RegistrarRotinasFaturamento() {}
