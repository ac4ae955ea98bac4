#pragma once
// Settings of the logged company read once into the session when the main window is
// created (from its conf row), and read by the shared routines.

// Invoices use the registration address of the customer (not the delivery address).
inline bool FaturarEnderecoCadastro = false;
