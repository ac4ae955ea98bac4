#pragma once
// Registers the CT-e windows under their menu keys (called once at start-up).
void RegistrarRotinasCTe();
