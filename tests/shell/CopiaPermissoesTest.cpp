/*
 * Checks how copying menu permissions from one login to another changes the stored rows.
 * Copiar(false) replaces the destination's menu rights with the source's, while Copiar(true) adds
 * the missing entries and leaves the existing ones alone. The logged-in user decides whether a
 * copy is allowed, so the refusal cases call logar before each attempt. A refused or failed copy
 * must leave the rows as they were, which is checked against a text snapshot.
 */
#include "BaseUsuarios.h"

#include "shell/ServicoUsrCopiarPermissoes.h"

namespace {

class CopiaPermissoesTest : public BaseUsuarios {
protected:
    static QHash<QString, DireitoMenu> menus(const QString &login) { return LerPermissoesMenuLogin(login, false); }
};

TEST_F(CopiaPermissoesTest, SubstituirDaAoDestinoExatamenteOsDireitosDaOrigem)
{
    // edu gets a secret entry that must not travel, and bruno gets tstmun, which edu does not hold
    // and the replacement must therefore take away.
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values"
                                   " ('edu', 'S', 'S', 'S', 'tstsecreta'), ('bruno', 'S', 'S', 'S', 'tstmun')"));
    TServicoUsrCopiarPermissoes(QStringLiteral("edu"), QStringLiteral("bruno")).Copiar(false);
    QHash<QString, DireitoMenu> esperado = menus(QStringLiteral("edu"));
    esperado.remove(QStringLiteral("tstsecreta"));   // a secret entry is granted to nobody
    EXPECT_EQ(menus(QStringLiteral("bruno")), esperado);
    // special actions and companies are not copied
    EXPECT_TRUE(direitos(QStringLiteral("bruno"), 23).acoes.isEmpty());
    EXPECT_EQ(direitos(QStringLiteral("bruno"), 23).empresas, QSet<int>{11});
}

TEST_F(CopiaPermissoesTest, AdicionarMantemAsFlagsDoDestino)
{
    // edu: tstcli S/S/S, tstped S/S/S, tstagua N/N/N; bruno: formusr N/N/N, tstcli S/N/N
    TServicoUsrCopiarPermissoes(QStringLiteral("edu"), QStringLiteral("bruno")).Copiar(true);
    const QHash<QString, DireitoMenu> b = menus(QStringLiteral("bruno"));
    // tstcli stays S/N/N although edu has S/S/S, because an entry already there is kept, not
    // merged. tstped was missing and arrives with its three flags.
    EXPECT_EQ(b.value(QStringLiteral("tstcli")), (DireitoMenu{true, false, false}));
    EXPECT_EQ(b.value(QStringLiteral("tstped")), (DireitoMenu{true, true, true}));
    EXPECT_EQ(b.value(QStringLiteral("tstagua")), (DireitoMenu{}));
    EXPECT_TRUE(b.contains(QStringLiteral("formusr")));
    // These are formusr, tstcli, tstped and tstagua. The count matters for tstagua: value()
    // returns a default DireitoMenu for an absent key, so the comparison above would pass even
    // without the row.
    EXPECT_EQ(b.size(), 4);
}

TEST_F(CopiaPermissoesTest, CopiaRecusadaOuQueFalhaNaoMudaNada)
{
    // The doubled quotes store the login x'or'1'='1. Joined as plain text into a where clause it
    // would change the condition, so this login shows whether names are passed as values.
    ExecutarComando(QStringLiteral("insert into usu (usulogin, usufunparcod) values ('x''or''1''=''1', 24)"));
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values ('x''or''1''=''1', 'S', 'S', 'S', 'tstmun')"));
    struct Caso {
        const char *quem;
        int funcionario;
        const char *origem;
        const char *destino;
        bool adicionar;
        QString mensagem;
    };
    // A blank counts as no login given. The source x' or '1'='1 has spaces that the stored login
    // lacks, so it is reported as an unknown user.
    const std::vector<Caso> casos{
        {"zorvane", 21, "", "bruno", true, MensagemInformeOrigem},
        {"zorvane", 21, "edu", " ", false, MensagemInformeDestino},
        {"zorvane", 21, "edu", "ninguem", false, QStringLiteral("Usuário não encontrado: ninguem")},
        {"zorvane", 21, "edu", "zorvane", false, QStringLiteral("As permissões do usuário \"zorvane\" não podem ser copiadas.")},
        {"zorvane", 21, "zorvane", "bruno", false, QStringLiteral("As permissões do usuário \"zorvane\" não podem ser copiadas.")},
        {"zorvane", 21, "x' or '1'='1", "bruno", false, QStringLiteral("Usuário não encontrado: x' or '1'='1")},
        {"bruno", 23, "edu", "ana", false, QStringLiteral("Você não possui permissão para alterar usuários.")},
        // ana may not hand out what she lacks, nor touch a user who holds more than she
        {"ana", 22, "edu", "bruno", true, MensagemConcessaoNegada(QStringLiteral("Caixa d'Água (tstagua)"))},
        {"ana", 22, "bruno", "edu", false, MensagemUsuarioNaoGerenciavel},
    };
    const QString antes = todasAsLinhas();
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.quem) + ": " + c.origem + " -> " + c.destino);
        logar(QString::fromLatin1(c.quem), c.funcionario);
        try {
            TServicoUsrCopiarPermissoes(QString::fromLatin1(c.origem), QString::fromLatin1(c.destino)).Copiar(c.adicionar);
            ADD_FAILURE() << "copied";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        EXPECT_EQ(todasAsLinhas(), antes);
    }

    // the database refuses one row halfway: the destination keeps every row it had
    logar(QStringLiteral("zorvane"), 21);
    ExecutarComando(QStringLiteral("create function recusar_priv() returns trigger language plpgsql as"
                                   " $$ begin raise exception 'cópia recusada'; end $$"));
    // Only the tstped row is refused, so the copy fails after its own checks have passed; whatever
    // it had already deleted or written must be rolled back.
    ExecutarComando(QStringLiteral("create trigger recusar_priv before insert on priv for each row"
                                   " when (new.privmenuform = 'tstped') execute function recusar_priv()"));
    EXPECT_THROW(TServicoUsrCopiarPermissoes(QStringLiteral("edu"), QStringLiteral("bruno")).Copiar(false), ErroBanco);
    EXPECT_EQ(todasAsLinhas(), antes);

    // the login with quotes copies into itself only
    ExecutarComando(QStringLiteral("drop trigger recusar_priv on priv"));
    const auto outros = [] {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(privusulogin || privmenuform || priva || privi || prive, ','"
                                                         " order by privusulogin, privmenuform) from priv where privusulogin <> :0"),
                                          QStringLiteral("x'or'1'='1")));
    };
    const QString antesOutros = outros();
    TServicoUsrCopiarPermissoes(QStringLiteral("bruno"), QStringLiteral("x'or'1'='1")).Copiar(false);
    EXPECT_EQ(menus(QStringLiteral("x'or'1'='1")), menus(QStringLiteral("bruno")));
    EXPECT_EQ(outros(), antesOutros);
}

} // namespace
