#include "shell/DireitoManutencaoUsuarios.h"

#include "framework/core/Excecao.h"
#include "framework/session/PermissoesMenu.h"
#include "shell/DespachoRotinas.h"

bool PossuiDireitoManutencaoUsuarios(AcaoManutencaoUsuarios acao)
{
    for (const QString &chave : ChavesManutencaoUsuarios) {
        bool incluir = false, alterar = false, excluir = false;
        LerPermissoesMenu(incluir, alterar, excluir, QString(), chave);
        if (!PossuiAcessoRotina(chave)) continue;
        switch (acao) {
        case AcaoManutencaoUsuarios::Incluir:
            if (incluir) return true;
            break;
        case AcaoManutencaoUsuarios::Alterar:
            if (alterar) return true;
            break;
        case AcaoManutencaoUsuarios::Excluir:
            if (excluir) return true;
            break;
        }
    }
    return false;
}

void VerificarDireitoManutencaoUsuarios(AcaoManutencaoUsuarios acao)
{
    if (PossuiDireitoManutencaoUsuarios(acao)) return;
    switch (acao) {
    case AcaoManutencaoUsuarios::Incluir: throw Excecao(QStringLiteral("Você não possui permissão para incluir usuários."));
    case AcaoManutencaoUsuarios::Alterar: throw Excecao(QStringLiteral("Você não possui permissão para alterar usuários."));
    case AcaoManutencaoUsuarios::Excluir: throw Excecao(QStringLiteral("Você não possui permissão para excluir usuários."));
    }
}
