#pragma once
// Detail rows of a new master: typed while the master had no key yet (link 0), they take
// the master's key before being written.
class TCampo;
class TDataSet;

// Posts a detail row still being edited; then, when the detail has pending updates, every
// row whose link field is 0 or less takes the master key field's integer value, and the
// pending updates are applied (inside the caller's transaction when one is open; the
// caller clears the cache after its commit). The controls stay quiet meanwhile and the
// current row is kept.
void PreencherChaveDetalhesPendentes(TDataSet &detalhe, const TCampo &chaveMestre, TCampo &campoLigacao);
