/*
 * Deletes users and checks that nothing of theirs survives, that nobody else is touched and that
 * forbidden deletions change nothing. Users are created with GravarUsuario and removed with
 * ExcluirUsuario, which takes the id that usuid finds for a login. ExcluirUsuario acts on behalf
 * of the logged user, so logar must come before it when another person is meant. Snapshots from
 * todasAsLinhas are compared before and after to detect stray changes.
 */
#include "BaseUsuarios.h"

#include "shell/ExclusaoUsuario.h"
#include "shell/GravacaoUsuario.h"
#include "shell/ServicoLogin.h"

namespace {

class ExclusaoUsuarioTest : public BaseUsuarios {};

TEST_F(ExclusaoUsuarioTest, ExcluirNaoDeixaDireitosParaUmNovoUsuarioDoMesmoLogin)
{
    ExecutarComando(QStringLiteral("insert into usuonline (usuonlineempparcod, usuonlineusuparcod) values (11, 26)"));
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values ('edu', 'S', 'S', 'S', 'tstsecreta')"));
    ExcluirUsuario(usuid(QStringLiteral("edu")));
    EXPECT_EQ(usuid(QStringLiteral("edu")), 0);
    // Rights in priv are tied to the login, the other tables to the code 26. Rows left in priv
    // would pass to whoever receives the login edu next.
    for (const char *sql : {"select count(*) from priv where privusulogin = 'edu'", "select count(*) from privesp where privespusucod = 26",
                            "select count(*) from usuemp where usuempfunparcod = 26",
                            "select count(*) from usuonline where usuonlineusuparcod = 26"})
        EXPECT_EQ(contar(QString::fromLatin1(sql)), 0) << sql;

    // a later user of the same login (and another employee) starts with what he is given only
    DadosUsuario d;
    d.login = QStringLiteral("edu");
    // A different employee from the deleted user's 26, so the login is the one thing the two have
    // in common.
    d.funparcod = 24;
    d.direitos.empresas = {11};
    GravarUsuario(d);
    EXPECT_EQ(direitos(QStringLiteral("edu"), 24), d.direitos);
    logar(QStringLiteral("edu"), 24);
    EXPECT_FALSE(PossuiAcessoRotina(QStringLiteral("tstped")));
    EXPECT_FALSE(PossuiAcessoRotina(QStringLiteral("tstcli")));
}

TEST_F(ExclusaoUsuarioTest, LoginComAspasSoAfetaOProprioUsuario)
{
    // Quotes, a comment mark and a backslash would alter an SQL statement if the login were pasted
    // into its text; here they must be stored, found and deleted as plain characters.
    for (const QString &login : {QStringLiteral("o'neil"), QStringLiteral("x'or'1'='1"), QStringLiteral("a\\'--")}) {
        SCOPED_TRACE(login.toStdString());
        const QString antes = todasAsLinhas();
        DadosUsuario d;
        d.login = login;
        d.funparcod = 24;
        d.senha = d.confirmacao = QStringLiteral("s'; drop table usu; --");
        d.direitos.menus = {{QStringLiteral("tstcli"), DireitoMenu{true, false, false}}};
        d.direitos.empresas = {12};
        const int id = GravarUsuario(d);
        EXPECT_EQ(usuid(login), id);
        EXPECT_EQ(direitos(login, 24), d.direitos);
        EXPECT_EQ(AutenticarUsuario(login, d.senha).usuid, id);
        ExcluirUsuario(id);
        EXPECT_EQ(todasAsLinhas(), antes) << "the other users keep every row";
    }
}

TEST_F(ExclusaoUsuarioTest, ExclusoesRecusadas)
{
    struct Caso {
        const char *quem;
        int funcionario;
        const char *alvo;
        QString mensagem;
    };
    // The last case also has a user deleting himself, yet expects its own message instead of
    // MensagemUsuarioLogado, so that rule takes precedence over the one about the logged user.
    const std::vector<Caso> casos{
        {"bruno", 23, "edu", QStringLiteral("Você não possui permissão para excluir usuários.")},
        {"ana", 22, "ana", MensagemUsuarioLogado},
        {"ana", 22, "edu", MensagemUsuarioNaoGerenciavel},
        {"zorvane", 21, "zorvane", QStringLiteral("O usuário \"zorvane\" não pode ser excluído.")},
    };
    // One snapshot serves the whole loop, because a refused deletion must leave the rows as they
    // were.
    const QString antes = todasAsLinhas();
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.quem) + " -> " + c.alvo);
        logar(QString::fromLatin1(c.quem), c.funcionario);
        try {
            ExcluirUsuario(usuid(QString::fromLatin1(c.alvo)));
            ADD_FAILURE() << "deleted";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        EXPECT_EQ(todasAsLinhas(), antes);
    }
    // ana may delete bruno, whose rights lie within hers
    logar(QStringLiteral("ana"), 22);
    // Shows that ana does hold the permission to delete, so her two refusals above were due to the
    // chosen target.
    ExcluirUsuario(usuid(QStringLiteral("bruno")));
    EXPECT_EQ(usuid(QStringLiteral("bruno")), 0);
}

} // namespace
