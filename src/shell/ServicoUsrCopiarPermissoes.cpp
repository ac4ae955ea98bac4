/*
 * Copies the menu rights of one user to another, either replacing the destination's rights or
 * adding to them. The names and the operator's own right are checked first; then, in one
 * transaction, both user rows are locked, the new set is built, and it is written only if the
 * logged-in user's limits allow what it adds. An exception at one of these checks means that
 * nothing is written.
 */
#include "shell/ServicoUsrCopiarPermissoes.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "shell/DireitoManutencaoUsuarios.h"
#include "shell/DireitosUsuario.h"
#include "shell/GravacaoDireitos.h"
#include "shell/ServicoLogin.h"

namespace {

// The employee of the login's user, locked until the commit; refuses a login that is no
// user's or is the built-in one.
int travarUsuario(const QString &login)
{
    if (login.compare(LoginZorvane, Qt::CaseInsensitive) == 0)
        throw Excecao(QStringLiteral("As permissões do usuário \"zorvane\" não podem ser copiadas."));
    // The row lock lasts only as long as the transaction, so this has to be called inside one.
    const QVariantList v =
        SelecionarValor(QStringLiteral("select usuid, usufunparcod from usu where trim(usulogin) = :0 for update"), login).toList();
    if (v.size() != 2 || ValorInteiro(v[0]) <= 0) throw Excecao(QStringLiteral("Usuário não encontrado: ") + login);
    return ValorInteiro(v[1]);
}

} // namespace

TServicoUsrCopiarPermissoes::TServicoUsrCopiarPermissoes(const QString &loginOrigem, const QString &loginDestino)
    : m_origem(loginOrigem.trimmed()), m_destino(loginDestino.trimmed())
{
}

void TServicoUsrCopiarPermissoes::Copiar(bool adicionar)
{
    if (m_origem.isEmpty()) throw Excecao(MensagemInformeOrigem);
    if (m_destino.isEmpty()) throw Excecao(MensagemInformeDestino);
    if (m_origem == m_destino) throw Excecao(QStringLiteral("O usuário de Origem deve ser diferente do usuário de Destino."));
    VerificarDireitoManutencaoUsuarios(AcaoManutencaoUsuarios::Alterar);
    const TLimitesConcessao limites = TLimitesConcessao::DoUsuarioLogado();

    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        travarUsuario(m_origem);
        const int funDestino = travarUsuario(m_destino);
        limites.verificarGerenciavel(LerDireitosUsuario(m_destino, funDestino), LerLimitesPessoais(m_destino));

        const QHash<QString, DireitoMenu> origem = LerPermissoesMenuLogin(m_origem, true);
        QHash<QString, DireitoMenu> resultado = adicionar ? LerPermissoesMenuLogin(m_destino, false) : QHash<QString, DireitoMenu>();
        // In adding mode the destination's own value wins. If it has A and the origin has A and B,
        // it keeps its A and gains B; when replacing, the set starts empty and ends up with just
        // the origin's A and B.
        for (auto it = origem.cbegin(); it != origem.cend(); ++it)
            if (!resultado.contains(it.key())) resultado.insert(it.key(), it.value());

        // only what is new to the destination is a grant
        DireitosUsuario concedidos;
        const QHash<QString, DireitoMenu> atuais = LerPermissoesMenuLogin(m_destino, false);
        // value() gives a default DireitoMenu for a missing key, so contains() is needed to tell a
        // missing key from one stored with default rights.
        for (auto it = resultado.cbegin(); it != resultado.cend(); ++it)
            if (!(atuais.value(it.key()) == it.value() && atuais.contains(it.key()))) concedidos.menus.insert(it.key(), it.value());
        limites.verificarConcessao(concedidos);

        GravarPermissoesMenu(m_destino, resultado);
    });
}
