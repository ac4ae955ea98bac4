#pragma once
// Registers the settlement and cash windows under their menu keys and installs the openers
// the title windows use (called once at start-up).
void RegistrarRotinasCaixaFinanceiro();
// The exclusion handler of manual cash entries ("formlanccx"): the movement reversal service.
void RegistrarExclusaoLancamentoCaixa();
