/*
 * Deletes the access history of one user, after checking the right to alter users unless the
 * history is the logged user's own.
 */
#include "shell/HistoricoUsuario.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "shell/DireitoManutencaoUsuarios.h"

void EsvaziarHistoricoUsuario(int funparcod)
{
    // A blank login never counts as the owner, even when the party codes match. The check returns
    // nothing used here, so it has to run before the delete.
    if (funparcod != ParceiroUsuarioLogado || UsuarioLogado.trimmed().isEmpty())
        VerificarDireitoManutencaoUsuarios(AcaoManutencaoUsuarios::Alterar);
    ExecutarComando(QStringLiteral("delete from hist_acesso where ha_usuparcod =:0"), funparcod);
}
