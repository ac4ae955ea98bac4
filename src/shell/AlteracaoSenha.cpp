#include "shell/AlteracaoSenha.h"

#include "framework/db/Consulta.h"
#include "framework/core/Excecao.h"
#include "shell/SenhaUsuario.h"

void AlterarSenhaUsuario(const QString &login, const QString &senhaAtual, const QString &novaSenha,
                         const QString &confirmacao, TBancoDados *banco)
{
    // both passwords stay on the workstation: the stored hash is read and checked here, and
    // only the new hash is sent
    TConsulta q(QStringLiteral("select usuid, coalesce(ususenha, '') as ususenha from usu where usulogin=:0"), banco);
    q.definirParametros(login);
    q.abrir();
    const int usuid = q.vazia() || !SenhaConfere(senhaAtual, q.texto(QStringLiteral("ususenha"))) ? 0 : q.inteiro(QStringLiteral("usuid"));
    if (usuid <= 0) throw Excecao(QStringLiteral("Senha atual não confere"));
    if (novaSenha != confirmacao) throw Excecao(QStringLiteral("Nova senha não confere com a confirmação"));
    if (novaSenha.isEmpty()) throw Excecao(QStringLiteral("Informe a nova senha."));
    TConsulta u(QStringLiteral("update usu set ususenha=:0 where usuid=:1"), banco);
    u.definirParametros(QVariantList{GerarHashSenha(novaSenha), usuid});
    u.executar();
}
