#pragma once
// The program's login and the supervisor authorisation, both on the login window.
#include "shell/ServicoLogin.h"

// Shows the login window until a user is logged in (True) or leaves it (False). On success
// the session globals are set, the session row is open, the login is remembered on this
// workstation and the company's settings are read (DMConf).
bool EfetuarLogin();

// Asks a supervisor, on the login window, for his login and password to authorise one
// action of the logged user. The session (user, company, session row, remembered login and
// company) is never touched. Wrong login or password is shown and answers usufunparcod 0;
// leaving the window answers it without a message. The caller checks what the supervisor
// may authorise with the login returned.
UsuarioAutenticado SolicitarAutorizacaoSupervisor();
