/*
 * Checks how the rights to insert, change and delete are worked out for the logged login. They
 * come from the current row of the registered menu dataset or, when a form key is given, from the
 * rights of that form; restriction letters then take rights away. The built-in login has all
 * rights before restrictions. Login and menu dataset are globals, so the tests set them before
 * reading the rights.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/crud/GlobaisCadastro.h"
#include "framework/session/PermissoesMenu.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

namespace {

class PermissoesMenuTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Both tables are emptied so that only the rows below decide the results.
        ExecutarComando(QStringLiteral("delete from priv"));
        ExecutarComando(QStringLiteral("delete from menu"));
        // menuativo is not given here although abrirMenu filters on 'S', so the rows rely on the
        // default of that column.
        ExecutarComando(QStringLiteral("insert into menu (menucod, menudes, menugrupo, menuatalho, menuform) values"
                                       " (1, 'Cadastros', 1, '1', ''), (2, 'Zonas', 1, '11', 'formzona'), (3, 'Países', 1, '12', 'formpais')"));
        // Mind the column order: change, insert, delete. 'S', 'N', 'S' for formzona means that
        // joao may change and delete there but not insert.
        ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values"
                                       " ('joao', 'S', 'N', 'S', 'formzona'), ('joao', 'N', 'S', 'N', 'formpais'),"
                                       " ('maria', 'S', 'S', 'S', 'formzona')"));
    }
    void TearDown() override
    {
        DefinirMenuPermissoes(nullptr);
        UsuarioLogado.clear();
    }
    // The menu dataset as the menu tree builds it for a login, positioned on a key.
    void abrirMenu(TDataSet &menu, const QString &login, const QString &chave)
    {
        // The join keeps only entries for which the login has a rights row, so the group entry
        // with an empty form drops out.
        menu.definirSQL(QStringLiteral("select menu.*, priv.* from menu join priv on menuform = privmenuform and privusulogin = :0"
                                       " where menuativo = 'S' order by menugrupo, menucod"));
        menu.definirParametros(login);
        menu.abrir();
        // The dataset is placed on the key before it is registered, because the rights are read
        // from its current row. An ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(menu.localizar(QStringLiteral("menuform"), chave));
        DefinirMenuPermissoes(&menu);
    }
};

TEST_F(PermissoesMenuTest, DireitosDaLinhaDoMenuComRestricoes)
{
    struct Caso {
        const char *nome;
        const char *logado;
        const char *loginDoMenu; // nullptr: no menu dataset
        const char *chave;
        const char *restricao;
        bool incluir, alterar, excluir;
    };
    // The letters i, a and e each remove one right and never grant one; others are ignored. For
    // formzona "e" turns the delete right from true to false. The built-in login is matched with
    // its exact case, and a row that belongs to another login gives no rights.
    const Caso casos[] = {
        {"direitos da linha", "joao", "joao", "formzona", "", false, true, true},
        {"restrição e", "joao", "joao", "formzona", "e", false, true, false},
        {"outra entrada", "joao", "joao", "formpais", "", true, false, false},
        {"letras desconhecidas", "joao", "joao", "formpais", "xyz", true, false, false},
        {"embutido tem tudo", "zorvane", nullptr, "", "", true, true, true},
        {"embutido com restrição ai", "zorvane", nullptr, "", "ai", false, false, true},
        {"embutido compara exato", "ZORVANE", "joao", "formzona", "", false, false, false},
        {"sem menu, sem direitos", "joao", nullptr, "", "", false, false, false},
        {"linha de outro login", "joao", "maria", "formzona", "", false, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TDataSet menu;
        DefinirMenuPermissoes(nullptr);
        if (c.loginDoMenu) abrirMenu(menu, QString::fromLatin1(c.loginDoMenu), QString::fromLatin1(c.chave));
        UsuarioLogado = QString::fromLatin1(c.logado);
        // Starting from the opposite of the expected value proves that the call writes all three
        // flags, including those that end up false.
        bool i = !c.incluir, a = !c.alterar, e = !c.excluir; // start from the opposite
        LerPermissoesMenu(i, a, e, QString::fromLatin1(c.restricao));
        EXPECT_EQ(i, c.incluir);
        EXPECT_EQ(a, c.alterar);
        EXPECT_EQ(e, c.excluir);
        // The registered dataset is local to this iteration, so it is detached before it is
        // destroyed.
        DefinirMenuPermissoes(nullptr);
    }
}

TEST_F(PermissoesMenuTest, PelaChaveDaPropriaJanela)
{
    TDataSet menu;
    // The two entries have opposite rights for joao, so reading the tree's row instead of the
    // requested key would turn all three results around.
    abrirMenu(menu, QStringLiteral("joao"), QStringLiteral("formzona")); // the tree is on another entry
    UsuarioLogado = QStringLiteral("joao");
    bool i = false, a = false, e = false;
    LerPermissoesMenu(i, a, e, QString(), QStringLiteral("formpais"));
    EXPECT_TRUE(i);
    EXPECT_FALSE(a);
    EXPECT_FALSE(e);
    LerPermissoesMenu(i, a, e, QStringLiteral("i"), QStringLiteral("formpais"));
    EXPECT_FALSE(i);
    // A key without a rights row must clear the flags rather than leave earlier values in place.
    LerPermissoesMenu(i, a, e, QString(), QStringLiteral("formdesconhecida"));
    EXPECT_FALSE(i || a || e) << "no rights row, no rights";
    UsuarioLogado = QStringLiteral("zorvane");
    // The built-in login needs no rights row: it gets everything except the restricted delete.
    LerPermissoesMenu(i, a, e, QStringLiteral("e"), QStringLiteral("formdesconhecida"));
    EXPECT_TRUE(i && a && !e);
}

TEST_F(PermissoesMenuTest, PermissoesGlobais)
{
    UsuarioLogado = QStringLiteral("zorvane");
    // All three start false, so the two that end up true were granted by the call.
    PodeIncluirGlobal = PodeAlterarGlobal = PodeExcluirGlobal = false;
    AjustarPermissoesGlobais(nullptr, QStringLiteral("e"));
    EXPECT_TRUE(PodeIncluirGlobal);
    EXPECT_TRUE(PodeAlterarGlobal);
    EXPECT_FALSE(PodeExcluirGlobal);

    UsuarioLogado = QStringLiteral("joao");
    // For an ordinary login the call grants nothing: the false stays false, and only the
    // restricted insert changes.
    PodeIncluirGlobal = true;
    PodeAlterarGlobal = false;
    PodeExcluirGlobal = true;
    AjustarPermissoesGlobais(nullptr, QStringLiteral("i"));
    EXPECT_FALSE(PodeIncluirGlobal) << "the restriction applies to every user";
    EXPECT_FALSE(PodeAlterarGlobal) << "another user keeps what was loaded";
    EXPECT_TRUE(PodeExcluirGlobal);
}

} // namespace
