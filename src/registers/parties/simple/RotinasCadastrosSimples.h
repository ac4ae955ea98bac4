#pragma once
// Registers the windows of the localities, payment plans, regions and the simple registers
// of the commercial side under their menu keys (called once at start-up).
void RegistrarRotinasCadastrosSimples();
