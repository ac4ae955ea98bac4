#pragma once
// Registers the windows of the finance registers under their menu keys (called once at
// start-up).
void RegistrarRotinasFinanceiro();
