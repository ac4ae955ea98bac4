#pragma once
// Markers of the user editing a customer (cli.cliusuparcodalterando) or a sales order
// (pv.pvusuparcodalterando): the party code of that user, 0 or null when nobody, with the
// program run holding it (clisessaoalterando / pvsessaoalterando, TBancoDados::sessao): a
// marker whose run is no longer connected counts as nobody's.
#include <QString>

// Kind "cliente" marks a customer; any other kind a sales order.
// With marcar, the record is marked for the user unless another user holds it: true when
// the marker is the user's afterwards (false when someone else is editing). Without marcar
// the marker is cleared (always true).
bool MarcarEdicaoUsuario(bool marcar, const QString &tipo, int codigo, int usuario);
// The party code of the user editing the record, 0 when nobody.
int UsuarioEditando(const QString &tipo, int codigo);
