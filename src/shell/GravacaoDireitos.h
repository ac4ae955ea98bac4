#pragma once
// Writing what a user holds, inside the caller's transaction: the menu rights of the login
// (`priv`), the special actions and the companies of the employee (`privesp`, `usuemp`).
// The stored rows become exactly the given set; rows that did not change are not touched.
#include "shell/DireitosUsuario.h"

#include <QString>

// The login's `priv` rows become the given entries with their flags.
void GravarPermissoesMenu(const QString &login, const QHash<QString, DireitoMenu> &menus);
// The rights of the login and of its employee become the given ones.
void GravarDireitosUsuario(const QString &login, int funparcod, const DireitosUsuario &direitos);
// Removes the special actions and companies of the employee, unless a user other than
// `usuid` still belongs to the employee.
void LimparDireitosFuncionario(int funparcod, int usuid);
