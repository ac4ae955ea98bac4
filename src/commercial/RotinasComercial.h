#pragma once
// Registers the windows of the commercial module under their menu keys (called once at start-up).
void RegistrarRotinasComercial();
