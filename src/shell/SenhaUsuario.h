#pragma once
// How users' passwords are kept and checked. `usu.ususenha` holds a bcrypt hash ("$2b$",
// cost 12) made on the workstation by the system's crypt library: the typed password never
// travels to the server (nor lands in its statement log), only the hash made from it. Values
// left by older programs are still accepted, once: a "$2a$" hash, a "$2b$" hash of another
// cost and a plain MD5 digest (32 hex digits); the first login that matches one replaces it
// by the current form.
#include <QString>

class TBancoDados;

inline constexpr int CustoHashSenha = 12;

// The stored form of a new password.
QString GerarHashSenha(const QString &senha);
// Whether the typed password matches the stored value. A user without a password, or with a
// value in no known form, never matches.
bool SenhaConfere(const QString &senha, const QString &armazenada);
// Whether the stored value is in an older form the next matching login replaces.
bool SenhaPrecisaAtualizar(const QString &armazenada);
// Replaces the stored value of the user by the current form of the same password, when it is
// still the value that was checked (a password changed meanwhile is kept).
void AtualizarHashSenha(int usuid, const QString &senha, const QString &armazenada, TBancoDados *banco = nullptr);
