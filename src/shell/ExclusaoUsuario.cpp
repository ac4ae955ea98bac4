/*
 * Deletes one user inside a transaction: it locks the row, runs the refusals, clears the dependent
 * rows and removes the `usu` row last. The refusals inside the transaction all come before the
 * first delete.
 */
#include "shell/ExclusaoUsuario.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"
#include "shell/DireitoManutencaoUsuarios.h"
#include "shell/DireitosUsuario.h"
#include "shell/GravacaoDireitos.h"
#include "shell/ServicoLogin.h"

void ExcluirUsuario(int usuid)
{
    VerificarDireitoManutencaoUsuarios(AcaoManutencaoUsuarios::Excluir);
    const TLimitesConcessao limites = TLimitesConcessao::DoUsuarioLogado();
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // The lock lasts until the transaction ends, so login and employee code cannot change
        // between the checks and the deletes.
        const QVariantList v =
            SelecionarValor(QStringLiteral("select usuid, trim(usulogin), usufunparcod from usu where usuid = :0 for update"), usuid).toList();
        if (v.size() != 3 || ValorInteiro(v[0]) <= 0) throw Excecao(QStringLiteral("Usuário não encontrado: ele foi excluído por outro usuário."));
        const QString login = ValorTexto(v[1]);
        const int funparcod = ValorInteiro(v[2]);
        if (login.compare(LoginZorvane, Qt::CaseInsensitive) == 0) throw Excecao(QStringLiteral("O usuário \"zorvane\" não pode ser excluído."));
        if (login == UsuarioLogado.trimmed()) throw Excecao(MensagemUsuarioLogado);
        limites.verificarGerenciavel(LerDireitosUsuario(login, funparcod), LerLimitesPessoais(login));

        ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0"), login);
        // Sessions are keyed by employee code, not by login. If users 7 and 9 share employee 30,
        // deleting 7 keeps the sessions, as they may belong to 9.
        if (!ExisteRegistro(QStringLiteral("select 1 from usu where usufunparcod = :0 and usuid <> :1"), {funparcod, usuid}))
            ExecutarComando(QStringLiteral("delete from usuonline where usuonlineusuparcod = :0"), funparcod);
        LimparDireitosFuncionario(funparcod, usuid);
        ExecutarComando(QStringLiteral("delete from usu where usuid = :0"), usuid);
    });
}
