#include "shell/LoginProvisorio.h"

#include "framework/AcessoServidor.h"
#include "framework/ConsultasSQL.h"
#include "framework/Mensagem.h"
#include "framework/RegistroWindows.h"
#include "framework/Sessao.h"

#include <QDateTime>

bool EfetuarLogin()
{
    QString login = LerRegistroUsuario(QStringLiteral("usuario"));
    if (login.isEmpty()) login = QStringLiteral("zorvane");
    QVariant u = SelecionarValor(QStringLiteral("select usufunparcod, usulogin from usu where usulogin = :0"), login);
    QVariantList l = u.toList();
    if (l.value(1).toString().isEmpty()) {
        MostrarMensagem(QStringLiteral("Usuário não cadastrado."), tmAdvertencia);
        return false;
    }
    int empresa = LerRegistroUsuario(QStringLiteral("empresa")).toInt();
    if (empresa == 0) empresa = ValorInteiro(SelecionarValor(QStringLiteral("select min(empparcod) from emp")));
    UsuarioLogado = login;
    EmpresaAtual = empresa;
    ParceiroUsuarioLogado = ValorInteiro(l.value(0));
    if (!EhUsuarioZorvane())
        ExecutarComando(QStringLiteral("insert into usuonline (usuonlineempparcod,usuonlineusuparcod,usuonlineip,usuonlinedt) values (:0,:1,:2,:3) "),
                        {EmpresaAtual, ParceiroUsuarioLogado, EnderecoIPLocal(), QDateTime::currentDateTime()});
    GravarRegistroUsuario(QStringLiteral("usuario"), UsuarioLogado);
    GravarRegistroUsuario(QStringLiteral("empresa"), QString::number(EmpresaAtual));
    return true;
}
