/*
 * Records who is logged in: the login goes into the session and the user's registry settings, and
 * the employee code is then read from the database.
 */
#include "framework/RegistroUsuarioLogado.h"

#include "framework/BancoDados.h"
#include "framework/ConsultasSQL.h"
#include "framework/ControleTransacao.h"
#include "framework/RegistroWindows.h"
#include "framework/Sessao.h"

int FuncionarioUsuarioLogado()
{
    return ValorInteiro(SelecionarValor(QStringLiteral("Select usufunparcod from usu where usulogin = :0"), UsuarioLogado));
}

void RegistrarUsuarioLogado(const QString &login)
{
    UsuarioLogado = login;
    RegistrarUsuarioLogado();
}

void RegistrarUsuarioLogado()
{
    GravarRegistroUsuario(QStringLiteral("usuario"), UsuarioLogado);
    TBancoDados *banco = TControleTransacao::ObterDatabase();
    // Without a connection the employee code keeps its previous value.
    if (banco && banco->conectado()) ParceiroUsuarioLogado = FuncionarioUsuarioLogado();
}
