#include "shell/AlteracaoSenha.h"

#include "framework/db/Consulta.h"
#include "framework/core/Excecao.h"
#include "shell/SenhaUsuario.h"

void AlterarSenhaUsuario(const QString &login, const QString &senhaAtual, const QString &novaSenha,
                         const QString &confirmacao, TBancoDados *banco)
{
    TConsulta q(QStringLiteral("select usuid from usu where usulogin=:0 and ") + CondicaoSenhaConfere(QStringLiteral(":1")), banco);
    q.definirParametros(QVariantList{login, senhaAtual});
    q.abrir();
    const int usuid = q.vazia() ? 0 : q.inteiro(QStringLiteral("usuid"));
    if (usuid <= 0) throw Excecao(QStringLiteral("Senha atual não confere"));
    if (novaSenha != confirmacao) throw Excecao(QStringLiteral("Nova senha não confere com a confirmação"));
    if (novaSenha.isEmpty()) throw Excecao(QStringLiteral("Informe a nova senha."));
    TConsulta u(QStringLiteral("update usu set ususenha=") + ExpressaoNovaSenha(QStringLiteral(":0")) + QStringLiteral(" where usuid=:1"),
                banco);
    u.definirParametros(QVariantList{novaSenha, usuid});
    u.executar();
}
