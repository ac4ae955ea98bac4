#pragma once
// The logged user changes his own password.
#include <QString>

class TBancoDados;

// Checks the current password of the login, that the new one is given and equals its
// confirmation, and stores the new one (salted hash). Raises the message of the first
// refusal; nothing is changed then.
void AlterarSenhaUsuario(const QString &login, const QString &senhaAtual, const QString &novaSenha,
                         const QString &confirmacao, TBancoDados *banco = nullptr);
