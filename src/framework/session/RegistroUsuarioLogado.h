#pragma once
// The login step that records the logged user: UsuarioLogado, the workstation's last login
// ("usuario" under \Software\Zorvane) and ParceiroUsuarioLogado.
#include <QString>

// With the login typed in the login window.
void RegistrarUsuarioLogado(const QString &login);
// Without a login window: keeps UsuarioLogado as it is.
void RegistrarUsuarioLogado();

// Employee party code of the logged user (usu.usufunparcod), 0 when unknown.
int FuncionarioUsuarioLogado();
