#pragma once
// Session rows of usuonline.
#include <QString>
#include <functional>

// Removes the logged user's session row of the current company.
void RemoverSessaoAtual();

// Address of this workstation as written in the session row at login (shown in the take-over
// question; the session itself is identified by the program run, TBancoDados::sessao).
inline QString EnderecoSessao;

// The main window's session check, run by its timer every 30 seconds. While the logged
// user's session row written by this program run is there (or for the built-in login) it answers True. When the row is
// gone (taken over from another workstation, or deleted) it tells the user and ends the
// program, answering False. A database error is shown and the program goes on (True).
bool VerificarSessaoUsuario();
// The step that ends the program once the session is gone; the default leaves the message
// loop (the session row is already gone, so the shut-down removes none). Tests put an
// observer here; an empty function restores the default.
void DefinirEncerramentoSessao(std::function<void()> encerrar);
// Interval of the main window's session timer.
inline constexpr int IntervaloVerificacaoSessaoMs = 30000;
