#include "shell/SenhaUsuario.h"

#include "framework/db/Consulta.h"

QString ExpressaoSenhaLegada() { return QStringLiteral("(ususenha ~* '^[0-9a-f]{32}$')"); }

QString CondicaoSenhaConfere(const QString &parametro)
{
    return QStringLiteral("(case when ususenha ~* '^[0-9a-f]{32}$' then lower(ususenha) = md5(%1)"
                          " when ususenha like '$2_$%' then ususenha = crypt(%1, ususenha)"
                          " else false end)")
        .arg(parametro);
}

QString ExpressaoNovaSenha(const QString &parametro) { return QStringLiteral("crypt(%1, gen_salt('bf', 8))").arg(parametro); }

void AtualizarSenhaLegada(int usuid, const QString &senha, TBancoDados *banco)
{
    TConsulta q(QStringLiteral("update usu set ususenha = ") + ExpressaoNovaSenha(QStringLiteral(":0")) +
                    QStringLiteral(" where usuid = :1 and ") + ExpressaoSenhaLegada() + QStringLiteral(" and lower(ususenha) = md5(:0)"),
                banco);
    q.definirParametros(QVariantList{senha, usuid});
    q.executar();
}
