#pragma once
// The code of a new party: the next value of seq_par, followed by two check digits when the
// company's conf_usa_dv_qim_par is "S". A code already held by a party (rows written with
// explicit codes) is skipped. The result always fits a 32-bit integer: a sequence value too
// large for its check digits raises a clear message instead.
#include <QString>

bool UsaDigitosParceiro();   // conf_usa_dv_qim_par of EmpresaAtual is "S"
int NovoCodigoParceiro();
