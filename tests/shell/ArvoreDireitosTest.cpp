#include "BaseUsuarios.h"

#include "shell/ArvoreDireitos.h"

namespace {

class ArvoreDireitosTest : public BaseUsuarios {
protected:
    int no(const TArvoreDireitos &a, const QString &chave) const { return a.noDaChave(chave); }
    int grupo(const TArvoreDireitos &a, const QString &texto) const
    {
        for (int i = 0; i < a.quantidade(); ++i)
            if (a.nos()[i].grupo() && a.nos()[i].texto == texto) return i;
        return -1;
    }
};

TEST_F(ArvoreDireitosTest, MostraTodasAsRotinasAtivasEMarcaAsDoLogin)
{
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values"
                                   " ('ana', 'S', 'S', 'S', 'tstsecreta'), ('ana', 'S', 'N', 'N', 'tstinativa')"));
    TArvoreDireitos a;
    a.Montar(QStringLiteral("ana"), TLimitesConcessao::Irrestrito());

    // every active routine is listed whether granted or not; the inactive one is not
    for (const char *k : {"tstcli", "tstfun", "tstmun", "tstped", "tstagua", "tstsecreta", "formusr", "formusu"})
        EXPECT_GE(no(a, QString::fromLatin1(k)), 0) << k;
    EXPECT_LT(no(a, QStringLiteral("tstinativa")), 0);
    EXPECT_EQ(a.nos()[no(a, QStringLiteral("tstcli"))].texto, QStringLiteral("101-Cadastro de Clientes"));

    EXPECT_TRUE(a.marcado(no(a, QStringLiteral("tstcli"))));
    EXPECT_FALSE(a.marcado(no(a, QStringLiteral("tstfun"))));
    EXPECT_EQ(a.flags(no(a, QStringLiteral("tstcli"))), (DireitoMenu{true, true, false}));
    EXPECT_EQ(a.flags(no(a, QStringLiteral("tstmun"))), (DireitoMenu{false, true, false}));
    // a secret entry shows unmarked even with a priv row, and cannot be marked
    const int secreta = no(a, QStringLiteral("tstsecreta"));
    EXPECT_FALSE(a.marcado(secreta));
    EXPECT_FALSE(a.concedivel(secreta));
    EXPECT_FALSE(a.Alternar(secreta, DireitoMenu{true, true, true}));
    // groups are marked while one of their items is
    EXPECT_TRUE(a.marcado(grupo(a, QStringLiteral("Cadastros"))));
    EXPECT_FALSE(a.marcado(grupo(a, QStringLiteral("Vendas"))));

    // the rights to keep: the marked entries, the inactive entry's row as it was, no secret one
    const QHash<QString, DireitoMenu> d = a.direitos();
    EXPECT_EQ(d.value(QStringLiteral("tstinativa")), (DireitoMenu{true, false, false}));
    EXPECT_FALSE(d.contains(QStringLiteral("tstsecreta")));
    EXPECT_EQ(d.size(), 4);

    TArvoreDireitos semFora;
    semFora.Montar(QStringLiteral("ana"), TLimitesConcessao::Irrestrito(), false);
    EXPECT_FALSE(semFora.direitos().contains(QStringLiteral("tstinativa")));
}

TEST_F(ArvoreDireitosTest, MarcarGrupoMarcaOsItensComAListaEDesmarcarOUltimoDesmarcaOGrupo)
{
    TArvoreDireitos a;
    a.Montar(QStringLiteral("bruno"), TLimitesConcessao::Irrestrito());
    const int vendas = grupo(a, QStringLiteral("Vendas"));
    ASSERT_GE(vendas, 0);
    // a group marked while the list shows only "Incluir" grants every item insert only
    EXPECT_TRUE(a.Alternar(vendas, DireitoMenu{false, true, false}));
    EXPECT_TRUE(a.marcado(vendas));
    for (const char *k : {"tstped", "tstagua"}) EXPECT_EQ(a.direitos().value(QString::fromLatin1(k)), (DireitoMenu{false, true, false})) << k;

    // the list applied to the group reaches its marked items only
    EXPECT_TRUE(a.Alternar(no(a, QStringLiteral("tstagua")), {}));
    a.DefinirFlags(vendas, DireitoMenu{true, true, true});
    EXPECT_EQ(a.direitos().value(QStringLiteral("tstped")), (DireitoMenu{true, true, true}));
    EXPECT_FALSE(a.direitos().contains(QStringLiteral("tstagua")));
    // unmarking the last marked item unmarks the group
    EXPECT_TRUE(a.Alternar(no(a, QStringLiteral("tstped")), {}));
    EXPECT_FALSE(a.marcado(vendas));

    // a marked group unmarks with its whole branch
    const int cadastros = grupo(a, QStringLiteral("Cadastros"));
    EXPECT_TRUE(a.marcado(cadastros));   // bruno's tstcli
    EXPECT_TRUE(a.Alternar(cadastros, {}));
    for (const char *k : {"tstcli", "tstfun", "tstmun"}) EXPECT_FALSE(a.marcado(no(a, QString::fromLatin1(k)))) << k;
}

TEST_F(ArvoreDireitosTest, UmConcedenteRestritoSoMarcaOQuePossuiENoMaximoComSuasFlags)
{
    logar(QStringLiteral("ana"), 22);
    TArvoreDireitos a;
    a.Montar(QString(), TLimitesConcessao::DoUsuarioLogado());
    EXPECT_TRUE(a.concedivel(no(a, QStringLiteral("tstcli"))));
    EXPECT_FALSE(a.concedivel(no(a, QStringLiteral("tstfun"))));
    EXPECT_FALSE(a.Alternar(no(a, QStringLiteral("tstfun")), DireitoMenu{true, true, true}));

    // the group marks only the items ana holds, each held to her flags
    EXPECT_TRUE(a.Alternar(a.nos()[no(a, QStringLiteral("tstcli"))].pai, DireitoMenu{true, true, true}));
    const QHash<QString, DireitoMenu> d = a.direitos();
    EXPECT_EQ(d.value(QStringLiteral("tstcli")), (DireitoMenu{true, true, false}));
    EXPECT_EQ(d.value(QStringLiteral("tstmun")), (DireitoMenu{false, true, false}));
    EXPECT_FALSE(d.contains(QStringLiteral("tstfun")));
    a.DefinirFlags(no(a, QStringLiteral("tstmun")), DireitoMenu{true, true, true});
    EXPECT_EQ(a.direitos().value(QStringLiteral("tstmun")), (DireitoMenu{false, true, false}));
}

} // namespace
