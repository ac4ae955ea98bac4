#pragma once
// Deleting a user: the `usu` row with everything it held, in one transaction, so that a
// later user of the same login or of the same employee starts with nothing: the login's
// menu rights, the employee's special actions, companies and live sessions. The logged
// user, the built-in login and users beyond the deleter's own rights cannot be deleted.
#include <QString>

inline const QString MensagemUsuarioLogado =
    QStringLiteral("Não se pode excluir este usuário porque ele está logado nesta sessão.");

void ExcluirUsuario(int usuid);
