/*
 * Checks the menu tree that each login sees. AbrirMenuArvore fills a dataset for a login and an
 * optional search text, GruposMenuArvore turns its rows into groups with their entries, and the
 * tests compare these as lines of text, so order counts too. The built-in login zorvane sees every
 * active entry, while other logins depend on their rows in priv. Custom reports from menurel join
 * the same tree.
 */
#include "BaseMenu.h"

#include "framework/data/DataSet.h"
#include "shell/Migrador.h"
#include "shell/MenuArvore.h"

namespace {

// The dataset is shared by all calls in a test: each arvore call refills it, so a later lookup on
// menu concerns the last login and search opened.
class MenuArvoreTest : public BaseMenu {
protected:
    // "GROUP: shortcut-description, ..." per group, as the tree shows them
    QStringList arvore(const QString &login, const QString &busca = QString())
    {
        AbrirMenuArvore(menu, login, busca);
        QStringList r;
        for (const GrupoMenuArvore &g : GruposMenuArvore(menu)) {
            QStringList itens;
            for (const ItemMenuArvore &i : g.itens) itens << i.texto();
            // An entry's text is its shortcut, a hyphen and its description, so one without a
            // shortcut starts with the hyphen, as in "-Perdidos".
            r << g.texto() + QStringLiteral(": ") + itens.join(QStringLiteral(", "));
        }
        return r;
    }
    TDataSet menu;
};

// The secret entry 302 is listed here although no rights row can grant it to an ordinary user.
TEST_F(MenuArvoreTest, EmbutidoVeTudoQueEstaAtivoInclusiveSecreto)
{
    EXPECT_EQ(arvore(QStringLiteral("zorvane")),
              (QStringList{QStringLiteral("CADASTROS: 101-Cadastro de Clientes, 102-Funcionários, 103-Municípios"),
                           QStringLiteral("VENDAS: 201-Pedidos, 202-Caixa d'Água"),
                           QStringLiteral("UTILITARIOS: 301-Alterar Senha, 302-Validação, 304-Tela inexistente")}));
    EXPECT_EQ(menu.localizarCampo(QStringLiteral("privusulogin")), nullptr) << "no rights columns for the built-in login";
}

// Rights are given per entry, and a group shows only when it has an entry to show: restrito has
// nothing under VENDAS, so that group is absent.
TEST_F(MenuArvoreTest, UsuarioVeSomenteSuasTresRotinasESeusGrupos)
{
    EXPECT_EQ(arvore(QStringLiteral("restrito")),
              (QStringList{QStringLiteral("CADASTROS: 101-Cadastro de Clientes, 103-Municípios"),
                           QStringLiteral("UTILITARIOS: 301-Alterar Senha")}));
    // each row carries the user's own rights
    ASSERT_TRUE(LocalizarRotinaMenu(menu, QStringLiteral("Municípios"), QStringLiteral("103")));
    EXPECT_EQ(menu.campo(QStringLiteral("privusulogin")).texto(), QStringLiteral("restrito"));
    EXPECT_EQ(menu.campo(QStringLiteral("privi")).texto(), QStringLiteral("S"));

    // a secret entry is never granted through a rights row; without rows nothing shows
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform) values ('restrito', 'tstsecreta'), ('restrito', 'tstinativa')"));
    // This counts groups, not entries. The secret entry belongs to UTILITARIOS, which is already
    // shown, so the count alone would not reveal it; the next line looks for it by name in the
    // tree just opened.
    EXPECT_EQ(arvore(QStringLiteral("restrito")).size(), 2);
    EXPECT_FALSE(LocalizarRotinaMenu(menu, QStringLiteral("Validação"), QStringLiteral("302")));
    EXPECT_TRUE(arvore(QStringLiteral("ninguem")).isEmpty());
    // the built-in login is compared exactly
    EXPECT_TRUE(arvore(QStringLiteral("ZORVANE")).isEmpty());
}

// The search ignores accents and case and looks at group descriptions as well as entries. A match
// on the group brings in its entries: "cadastro" lists 103-Municípios, whose own name does not
// contain the word.
TEST_F(MenuArvoreTest, PesquisaSemAcentoNemCaixaEComAspas)
{
    struct Caso {
        const char *busca;
        QStringList esperado;
    };
    // Quotes and the LIKE wildcards must be taken literally. "'" finds only Caixa d'Água, while
    // "%" and "_", which as patterns would match almost any text, find nothing because no
    // description contains them.
    const Caso casos[] = {
        {"funcionarios", {QStringLiteral("CADASTROS: 102-Funcionários")}},
        {"MUNICÍPIO", {QStringLiteral("CADASTROS: 103-Municípios")}},
        {"vendas", {QStringLiteral("VENDAS: 201-Pedidos, 202-Caixa d'Água")}},   // the group's description
        {"d'agua", {QStringLiteral("VENDAS: 202-Caixa d'Água")}},
        {"'", {QStringLiteral("VENDAS: 202-Caixa d'Água")}},
        {"' or '1'='1", {}},
        {"%", {}},
        {"_", {}},
        {"\\", {}},
        {"nada disso", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.busca);
        // The search text is decoded as UTF-8 because some cases carry accents.
        EXPECT_EQ(arvore(QStringLiteral("zorvane"), QString::fromUtf8(c.busca)), c.esperado);
    }
    // the restricted user searches only within his rights
    EXPECT_EQ(arvore(QStringLiteral("restrito"), QStringLiteral("cadastro")),
              (QStringList{QStringLiteral("CADASTROS: 101-Cadastro de Clientes, 103-Municípios")}));
}

TEST_F(MenuArvoreTest, RelatoriosPersonalizadosComGrupoOuNoGrupoProprio)
{
    ExecutarComando(QStringLiteral("insert into relatorio (relatoriocod, relatoriodes) values (1, 'Vendas por UF'), (2, 'Clientes novos'), (3, 'Perdidos')"));
    // Group 10 is CADASTROS, so report 2 goes to the end of it. Groups 0 and 99 match no menu
    // group, so reports 1 and 3 fall into the reports' own group.
    ExecutarComando(QStringLiteral(
        "insert into menurel (menucod, menudes, menugrupo, menuatalho, menuform, menurelatoriocod) values"
        " (1, 'Vendas por UF', 0, '', 'rel1', 1), (2, 'Clientes novos', 10, '', 'rel2', 2), (3, 'Perdidos', 99, '', 'rel3', 3)"));
    EXPECT_EQ(arvore(QStringLiteral("zorvane")),
              (QStringList{QStringLiteral("CADASTROS: 101-Cadastro de Clientes, 102-Funcionários, 103-Municípios, -Clientes novos"),
                           QStringLiteral("VENDAS: 201-Pedidos, 202-Caixa d'Água"),
                           QStringLiteral("UTILITARIOS: 301-Alterar Senha, 302-Validação, 304-Tela inexistente"),
                           QStringLiteral("RELATORIOS PERSONALIZADOS: -Vendas por UF, -Perdidos")}));
    // codes above every menu code
    AbrirMenuArvore(menu, QStringLiteral("zorvane"));
    ASSERT_TRUE(menu.localizar(QStringLiteral("menuform"), QStringLiteral("rel3")));
    // The report group takes code 41 and each report adds its own menucod to that: 41 + 3 = 44.
    // This keeps report 3 from clashing with a menu entry of the same number.
    EXPECT_EQ(menu.campo(QStringLiteral("menucod")).inteiro(), 41 + 3);
    EXPECT_EQ(menu.campo(QStringLiteral("menugrupo")).inteiro(), 41);

    // a restricted user sees a report only with a rights row; the report group once
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform) values ('restrito', 'rel1'), ('restrito', 'rel3'), ('outro', 'rel2')"));
    EXPECT_EQ(arvore(QStringLiteral("restrito")),
              (QStringList{QStringLiteral("CADASTROS: 101-Cadastro de Clientes, 103-Municípios"),
                           QStringLiteral("UTILITARIOS: 301-Alterar Senha"),
                           QStringLiteral("RELATORIOS PERSONALIZADOS: -Vendas por UF, -Perdidos")}));
    // a report alone brings its group in
    EXPECT_EQ(arvore(QStringLiteral("outro")), (QStringList{QStringLiteral("CADASTROS: -Clientes novos")}));
    // the search applies to reports too
    EXPECT_EQ(arvore(QStringLiteral("restrito"), QStringLiteral("perd")),
              (QStringList{QStringLiteral("RELATORIOS PERSONALIZADOS: -Perdidos")}));
}

// Loads the demonstration data in place of the menu set up for the other tests, then checks both
// the demo user's small tree and the full one.
TEST_F(MenuArvoreTest, DemonstracaoDaAoDemoSomenteTresRotinas)
{
    // Rights are removed before the menu entries they name.
    for (const char *sql : {"delete from priv", "delete from menu"}) ExecutarComando(QString::fromLatin1(sql));
    // The load is meant to start from a database without companies.
    ASSERT_EQ(contar(QStringLiteral("select count(*) from emp")), 0);
    TMigrador m(BancoTeste::principal());
    ASSERT_TRUE(m.carregarDemonstracao());

    const QStringList demo = arvore(QStringLiteral("demo"));
    EXPECT_EQ(demo, (QStringList{QStringLiteral("CADASTROS: 101-Clientes, 103-Produtos"),
                                 QStringLiteral("UTILITARIOS: 901-Alterar Senha")}));
    // Counted through zorvane, who sees secret entries too, so the total can be compared with the
    // tables. Rows whose menucod equals menugrupo are the groups themselves and are left out.
    int itens = 0;
    AbrirMenuArvore(menu, QStringLiteral("zorvane"));
    for (const GrupoMenuArvore &g : GruposMenuArvore(menu)) {
        for (const ItemMenuArvore &i : g.itens) {
            EXPECT_EQ(NormalizarChaveMenu(i.chave), i.chave) << "a plain lower-case key";
            ++itens;
        }
    }
    // every active entry, the custom reports' too
    EXPECT_EQ(itens, contar(QStringLiteral("select count(*) from menu where menuativo = 'S' and menucod <> menugrupo")) +
                         contar(QStringLiteral("select count(*) from menurel where menuativo = 'S'")));
}

} // namespace
