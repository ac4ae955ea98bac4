#pragma once
// Registers the windows of the fiscal books module under their menu keys (called once at
// start-up).
void RegistrarRotinasLivrosFiscais();
