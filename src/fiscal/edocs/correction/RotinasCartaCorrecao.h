#pragma once
// Registers the correction-letter windows under their menu keys (called once at start-up).
void RegistrarRotinasCartaCorrecao();
