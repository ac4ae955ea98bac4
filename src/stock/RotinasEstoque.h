#pragma once
// Registers the windows of the stock module under their menu keys (called once at start-up).
void RegistrarRotinasEstoque();
