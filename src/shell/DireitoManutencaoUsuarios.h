#pragma once
// The rights of the user-maintenance window, checked where each action runs (not only by
// the toolbar): the logged user needs the insert, alter or delete flag of one of the
// window's menu entries (`formusr`, `formusu`); the built-in login holds them all.
#include <QString>
#include <QStringList>

enum class AcaoManutencaoUsuarios { Incluir, Alterar, Excluir };

inline const QStringList ChavesManutencaoUsuarios{QStringLiteral("formusr"), QStringLiteral("formusu")};

bool PossuiDireitoManutencaoUsuarios(AcaoManutencaoUsuarios acao);
// Raises "Você não possui permissão para ..." when the logged user lacks the right.
void VerificarDireitoManutencaoUsuarios(AcaoManutencaoUsuarios acao);
