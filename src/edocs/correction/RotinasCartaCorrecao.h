#pragma once
// Registers the correction-letter windows and the maintenance of issued outgoing invoices
// under their menu keys (called once at start-up).
void RegistrarRotinasCartaCorrecao();
