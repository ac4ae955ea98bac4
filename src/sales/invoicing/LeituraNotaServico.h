#pragma once
// A saved service invoice read back as the window types it: header, services, instalments
// and referenced invoices. A cancelled ("EX") or unknown invoice of the company raises.
#include "sales/invoicing/GravacaoNotaServico.h"

TNotaServico LerNotaServico(int servcod, int empresa);
