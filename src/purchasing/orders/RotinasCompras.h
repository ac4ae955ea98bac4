#pragma once
// Registers the purchase windows by their menu keys (start-up).
void RegistrarRotinasCompras();
