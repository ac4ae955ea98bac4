/*
 * Checks logins against the user table and keeps the usuonline rows that mark live sessions.
 * TentarLogin goes through password, company access and session row in that order and stops at the
 * first refusal, so the situation returned names the first step that failed. When it returns
 * SessaoAtiva nothing has been taken over: the old row has to be removed and TentarLogin called
 * again. AutenticarUsuario checks only the login and password and leaves sessions alone.
 */
#include "shell/ServicoLogin.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "shell/SenhaUsuario.h"

QString MensagemSituacaoLogin(SituacaoLogin situacao)
{
    switch (situacao) {
    case SituacaoLogin::LoginIncorreto:
        return QStringLiteral("Login e/ou senha incorretos!");
    case SituacaoLogin::SemAcessoEmpresa:
        return QStringLiteral("O usuário digitado não possui acesso à empresa selecionada!");
    default:
        return {};
    }
}

QString PerguntaSessaoAtiva(const QString &ip)
{
    return QStringLiteral("O usuário já esta logado na maquina: ") + ip +
           QStringLiteral(", deseja utilizar o login nesse computador?");
}

namespace {

// The live session of the user in the company: its address, or a null text when none.
QString sessaoAtiva(int empresa, int usufunparcod, TBancoDados *banco)
{
    TConsulta q(QStringLiteral("select usuonlineip from usuonline where usuonlineempparcod = :0 and usuonlineusuparcod = :1"), banco);
    q.definirParametros(QVariantList{empresa, usufunparcod});
    q.abrir();
    if (q.vazia()) return {};
    const QString ip = q.texto(QStringLiteral("usuonlineip"));
    // An empty text that is not null means a session without a known address; a null one means no
    // row was found.
    return ip.isNull() ? QStringLiteral("") : ip;
}

} // namespace

ResultadoLogin TentarLogin(const DadosLogin &dados, TBancoDados *banco)
{
    // situacao starts as LoginIncorreto, so the early returns below need not set it and give the
    // same answer for an unknown login and a wrong password.
    ResultadoLogin r;
    // the password is checked here against the stored hash: it never goes to the server
    TConsulta q(QStringLiteral("select usuid, usufunparcod, rtrim(usulogin) as usulogin, coalesce(ususenha, '') as ususenha, "
                               "coalesce(usuempempparcod, 0) as usuempempparcod "
                               "from usu left join usuemp on usufunparcod = usuempfunparcod and usuempempparcod = :0"
                               " where usulogin = :1"),
                banco);
    q.definirParametros(QVariantList{dados.empresa, dados.login});
    q.abrir();
    if (q.vazia() || q.inteiro(QStringLiteral("usufunparcod")) <= 0) return r;
    const QString armazenada = q.texto(QStringLiteral("ususenha"));
    if (!SenhaConfere(dados.senha, armazenada)) return r;
    // The identity is filled in before the company and session checks, so a caller refused there
    // still learns which user it was, as a take-over needs.
    r.usuid = q.inteiro(QStringLiteral("usuid"));
    r.usufunparcod = q.inteiro(QStringLiteral("usufunparcod"));
    r.login = q.texto(QStringLiteral("usulogin"));
    const bool zorvane = r.login == LoginZorvane;

    if (!zorvane) {
        // The left join keeps the user when the access row is missing and the coalesce turns that
        // into 0: for company 7 the column holds 7 with access and 0 without.
        if (q.inteiro(QStringLiteral("usuempempparcod")) <= 0) {
            r.situacao = SituacaoLogin::SemAcessoEmpresa;
            return r;
        }
        // the unique index on (user, company) makes the database the referee between
        // workstations: only one insert of a user into a company succeeds
        // the row names this program run (the connection's session number): the session check
        // looks for it, not for the address, which many workstations may share
        TBancoDados *conexao = banco ? banco : TControleTransacao::ObterDatabase();
        TConsulta ins(QStringLiteral("insert into usuonline (usuonlineempparcod,usuonlineusuparcod,usuonlineip,usuonlinedt,usuonlinesessao) "
                                     "values (:0,:1,:2,:3,:4) on conflict (usuonlineusuparcod, usuonlineempparcod) do nothing"),
                      banco);
        ins.definirParametros(QVariantList{dados.empresa, r.usufunparcod, dados.ip.isNull() ? QStringLiteral("") : dados.ip,
                                           dados.momento.isValid() ? dados.momento : QDateTime::currentDateTime(),
                                           conexao->sessao()});
        ins.executar();
        if (ins.linhasAfetadas() == 0) {
            r.situacao = SituacaoLogin::SessaoAtiva;
            // This is a separate query, so the other session may have ended in between; the
            // address is then null though the situation stays SessaoAtiva.
            r.ipSessaoAtiva = sessaoAtiva(dados.empresa, r.usufunparcod, banco);
            return r;
        }
    }
    // Reached only after the checks above have passed, so a refused login leaves the old stored
    // value in place.
    if (SenhaPrecisaAtualizar(armazenada)) AtualizarHashSenha(r.usuid, dados.senha, armazenada, banco);
    r.situacao = SituacaoLogin::Aceito;
    return r;
}

int RemoverSessoesUsuario(int usufunparcod, TBancoDados *banco)
{
    TConsulta q(QStringLiteral("delete from usuonline where usuonlineusuparcod = :0 "), banco);
    q.definirParametros(usufunparcod);
    q.executar();
    return q.linhasAfetadas();
}

int RemoverSessao(int empresa, int usufunparcod, TBancoDados *banco)
{
    TConsulta q(QStringLiteral("delete from usuonline where usuonlineusuparcod = :0 and usuonlineempparcod = :1 "), banco);
    // The placeholders take user then company, the reverse of this function's arguments; both are
    // int, so a swap would compile and hit another row.
    q.definirParametros(QVariantList{usufunparcod, empresa});
    q.executar();
    return q.linhasAfetadas();
}

UsuarioAutenticado AutenticarUsuario(const QString &login, const QString &senha, TBancoDados *banco)
{
    UsuarioAutenticado u;
    TConsulta q(QStringLiteral("select usuid, usufunparcod, rtrim(usulogin) as usulogin, coalesce(ususenha, '') as ususenha "
                               "from usu where usulogin = :0"),
                banco);
    q.definirParametros(login);
    q.abrir();
    if (q.vazia() || !SenhaConfere(senha, q.texto(QStringLiteral("ususenha")))) return u;
    u.usuid = q.inteiro(QStringLiteral("usuid"));
    u.usufunparcod = q.inteiro(QStringLiteral("usufunparcod"));
    u.login = q.texto(QStringLiteral("usulogin"));
    return u;
}
