#pragma once
// Registers the customer register's windows under their menu keys.
void RegistrarRotinasClientes();
