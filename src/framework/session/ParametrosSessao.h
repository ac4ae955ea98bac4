#pragma once
// Settings of the logged company read once into the session when the main window is
// created (from its conf row), and read by the shared routines.

// Invoices use the registration address of the customer (not the delivery address).
inline bool FaturarEnderecoCadastro = false;
// Cost-centre level that cost-centre lookups offer (conf_nivel_maximo_cc).
inline int NivelMaximoCentroCusto = 0;
// Titles of invoices are settled at once (confefetivarauto).
inline bool EfetivarAutomatico = false;
// Instalments count from the invoice's departure date (conffatdsaid).
inline bool FaturarDataSaida = false;
// Automatic settlement may run now; True from start-up, switched off around invoicing by
// windows that settle on their own.
inline bool EfetivacaoAutomaticaPermitida = true;
