#pragma once
// How users' passwords are kept and checked. `usu.ususenha` holds a salted bcrypt hash
// (pgcrypto); a plain MD5 digest left by older programs (32 hex digits) is still accepted
// and replaced by the salted hash at the next successful login. The check always runs
// inside the statement that reads the user, so no hash ever reaches the program.
#include <QString>

class TBancoDados;

// SQL condition, over a row of `usu`, true when the typed password (the parameter named
// `parametro`, e.g. ":2") matches the stored value. A user without a password never matches.
QString CondicaoSenhaConfere(const QString &parametro);
// SQL expression that makes the stored value of a new password (the parameter named).
QString ExpressaoNovaSenha(const QString &parametro);
// SQL expression, over a row of `usu`, true when the stored value is an old MD5 digest.
QString ExpressaoSenhaLegada();

// Replaces the old MD5 digest of the user by the salted hash of the same password; does
// nothing when the stored value is already salted or the password does not match it.
void AtualizarSenhaLegada(int usuid, const QString &senha, TBancoDados *banco = nullptr);
