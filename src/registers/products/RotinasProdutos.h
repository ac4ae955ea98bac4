#pragma once
// Registers the windows of the product and tax registers under their menu keys (start-up).
void RegistrarRotinasProdutos();
