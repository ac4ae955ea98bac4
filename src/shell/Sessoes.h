#pragma once
// Session rows of usuonline.
#include <QString>

// Removes the logged user's session row of the current company.
void RemoverSessaoAtual();

// Address of this workstation as written in the session row at login.
inline QString EnderecoSessao;

// The main window's session check, run by its timer every 30 seconds. While the logged
// user's session row is there (or for the built-in login) it answers True. When the row is
// gone (taken over from another workstation, or deleted) it tells the user and ends the
// program, answering False. A database error is shown and the program goes on (True).
bool VerificarSessaoUsuario();
// Interval of the main window's session timer.
inline constexpr int IntervaloVerificacaoSessaoMs = 30000;
