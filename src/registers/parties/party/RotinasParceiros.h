#pragma once
// Registers the party registers' windows under their menu keys (called once at start-up).
void RegistrarRotinasParceiros();
