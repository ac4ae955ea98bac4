/*
 * Checks the mark that shows which user is editing a customer or an order: setting it, reading it,
 * clearing it, and refusing it to a second user. The mark lives in the record's own row, so a
 * different connection sees it once it is committed. Zero means that nobody is editing.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/business/EdicaoUsuario.h"
#include "support/BancoTeste.h"

namespace {
class EdicaoUsuarioTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod) values (20), (21) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cli (cliparcod) values (20) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cli (cliparcod, cliusuparcodalterando) values (21, null) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod) values (500, 1) on conflict do nothing"));
    }
};
} // namespace

TEST_F(EdicaoUsuarioTest, MarcaEDesmarcaClienteEPedido)
{
    struct Caso { const char *tipo; int codigo; };
    for (const Caso c : {Caso{"cliente", 20}, Caso{"pedido", 500}}) {
        const QString tipo = QString::fromUtf8(c.tipo);
        // Each kind starts unmarked and is cleared again at the end of its round.
        EXPECT_EQ(UsuarioEditando(tipo, c.codigo), 0) << c.tipo;
        EXPECT_TRUE(MarcarEdicaoUsuario(true, tipo, c.codigo, 301)) << c.tipo;
        EXPECT_EQ(UsuarioEditando(tipo, c.codigo), 301) << c.tipo;
        EXPECT_TRUE(MarcarEdicaoUsuario(true, tipo, c.codigo, 301)) << c.tipo; // again: still the same user's
        EXPECT_TRUE(MarcarEdicaoUsuario(false, tipo, c.codigo, 301)) << c.tipo;
        EXPECT_EQ(UsuarioEditando(tipo, c.codigo), 0) << c.tipo;
    }
    // the kinds do not mix: marking customer 20 leaves order 20 alone
    MarcarEdicaoUsuario(true, QStringLiteral("cliente"), 20, 301);
    EXPECT_EQ(UsuarioEditando(QStringLiteral("pedido"), 20), 0);
    EXPECT_EQ(UsuarioEditando(QStringLiteral("cliente"), 21), 0);
    // A customer that does not exist answers 0, the same as one nobody is editing.
    EXPECT_EQ(UsuarioEditando(QStringLiteral("cliente"), 9999), 0);
}

TEST_F(EdicaoUsuarioTest, OutroUsuarioNaoTomaAMarca)
{
    ASSERT_TRUE(MarcarEdicaoUsuario(true, QStringLiteral("cliente"), 20, 301));
    EXPECT_FALSE(MarcarEdicaoUsuario(true, QStringLiteral("cliente"), 20, 302));
    // The refused attempt must leave the first user's mark as it was.
    EXPECT_EQ(UsuarioEditando(QStringLiteral("cliente"), 20), 301);

    // a second workstation trying at once: the one statement that checks and marks lets one win
    ExecutarComando(QStringLiteral("update pv set pvusuparcodalterando = null where pvcod = 500"));
    auto outra = BancoTeste::novaConexao(QStringLiteral("estacao2"));
    outra->iniciarTransacao();
    // Checking and marking in one update leaves no gap between them. The where clause accepts a
    // free row (null counts as 0) or one already held by the same user, so the number of rows
    // changed tells who won: 1 here.
    TConsulta marca(QStringLiteral("update pv set pvusuparcodalterando =:0, pvsessaoalterando =:1 where pvcod =:2 "
                                   "and coalesce(pvusuparcodalterando,0) in (0,:0)"), outra.get());
    marca.definirParametros(QVariantList{302, outra->sessao(), 500});
    marca.executar();
    EXPECT_EQ(marca.linhasAfetadas(), 1);
    // The commit must come before the next call, since the open transaction still locks the row
    // that call tries to update.
    outra->confirmarTransacao();
    EXPECT_FALSE(MarcarEdicaoUsuario(true, QStringLiteral("pedido"), 500, 301));
    EXPECT_EQ(UsuarioEditando(QStringLiteral("pedido"), 500), 302);
}
