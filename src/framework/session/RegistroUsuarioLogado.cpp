/*
 * Records who is logged in, in memory and in the per-user settings, then derives the user's party
 * code from the database.
 */
#include "framework/session/RegistroUsuarioLogado.h"

#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"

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
    // UsuarioLogado must be set by now, because both this write and the query below use it.
    GravarRegistroUsuario(QStringLiteral("usuario"), UsuarioLogado);
    TBancoDados *banco = TControleTransacao::ObterDatabase();
    // Without a connection the party code keeps its earlier value.
    if (banco && banco->conectado()) ParceiroUsuarioLogado = FuncionarioUsuarioLogado();
}
