#pragma once
// Copies the menu rights of one user (origin) into another (destination), in one
// transaction: adding keeps the destination's own flags for the entries it already has and
// adds the origin's others; replacing makes the destination's rights exactly the origin's.
// Special actions and companies are not copied. The logged user needs the right to alter
// users, may copy only into a user he may manage and only rights he may grant; secret
// entries are never copied.
#include <QString>

inline const QString MensagemInformeOrigem = QStringLiteral("Informe o usuário de Origem");
inline const QString MensagemInformeDestino = QStringLiteral("Informe o usuário de Destino");

class TServicoUsrCopiarPermissoes {
public:
    TServicoUsrCopiarPermissoes(const QString &loginOrigem, const QString &loginDestino);

    void Copiar(bool adicionar);

private:
    QString m_origem;
    QString m_destino;
};
