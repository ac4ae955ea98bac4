#pragma once
// Rights of the register windows: insert, alter and delete, read from the menu entry the
// window is opened from (the configuration module's menu dataset, positioned on that entry
// by the menu dispatcher), then narrowed by the window's restriction letters ("a" alter,
// "e" delete, "i" insert). The built-in login "zorvane" holds every right.
#include <QString>

class QObject;
class TDataSet;

// The menu dataset (rows of menu joined to the logged user's priv rows); set once by the
// module that owns it and kept for the whole run. nullptr: no entry, so no rights.
void DefinirMenuPermissoes(TDataSet *menu);
TDataSet *MenuPermissoes();

// Reads the rights of the current menu row. A row that is missing, or that belongs to
// another login, grants nothing.
void LerPermissoesMenu(bool &incluir, bool &alterar, bool &excluir, const QString &restricao = QString());
// The same for a window that knows its own menu key: the logged login's priv row of that
// key is read from the database, whatever entry the menu dataset is on.
void LerPermissoesMenu(bool &incluir, bool &alterar, bool &excluir, const QString &restricao, const QString &menuform);

// PodeIncluirGlobal, PodeAlterarGlobal, PodeExcluirGlobal: all on for the built-in login,
// kept as they are for any other; then the restriction letters switch them off.
void AjustarPermissoesGlobais(QObject *remetente, const QString &restricao);

// Switches rights off by the restriction letters.
void AplicarRestricao(const QString &restricao, bool &incluir, bool &alterar, bool &excluir);

// Whether the logged login may open the menu entry of the key: the built-in login always,
// any other login when it has its priv row for the key (read from the database at each call).
bool PossuiAcessoMenu(const QString &menuform);
