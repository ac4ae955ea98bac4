#pragma once
// Session state of the logged user, program-wide as the system's globals.
#include <QString>

inline QString UsuarioLogado;            // login of the logged user ("zorvane" is the built-in all-rights login)
inline int EmpresaAtual = 0;             // party code of the logged company
inline int ParceiroUsuarioLogado = 0;    // party code of the logged user
inline int CodigoGerado = 0;             // code a register save last took from a sequence

// The built-in all-rights login.
inline bool EhUsuarioZorvane() { return UsuarioLogado == QLatin1String("zorvane"); }
