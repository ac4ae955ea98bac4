#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "support/BancoTeste.h"

namespace {

class ControleTransacaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("create table if not exists t_ct (id integer primary key)"));
        ExecutarComando(QStringLiteral("delete from t_ct"));
    }
    // what another workstation sees
    long long contarDeFora()
    {
        auto outra = BancoTeste::novaConexao(QStringLiteral("outra"));
        TConsulta q(QStringLiteral("select count(*) from t_ct"), outra.get());
        q.abrir();
        return q.valor(0).toLongLong();
    }
};

TEST_F(ControleTransacaoTest, SoODonoConfirmaOuCancela)
{
    struct Caso {
        const char *nome;
        bool donoCancela;      // the owner ends with rollback instead of commit
        bool intrusoConfirma;  // another object tries to commit in the middle
        bool intrusoCancela;   // another object tries to roll back in the middle
        long long esperado;    // rows visible from another connection at the end
    };
    const Caso casos[] = {
        {"dono confirma", false, false, false, 2},
        {"dono cancela", true, false, false, 0},
        {"intruso confirma, dono cancela", true, true, false, 0},
        {"intruso cancela, dono confirma", false, false, true, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarComando(QStringLiteral("delete from t_ct"));
        int dono = 0, intruso = 0;
        TControleTransacao::IniciarTransacao(&dono);
        ExecutarComando(QStringLiteral("insert into t_ct values (:0)"), 1);
        TControleTransacao::IniciarTransacao(&intruso); // joins, owns nothing
        ExecutarComando(QStringLiteral("insert into t_ct values (:0)"), 2);
        if (c.intrusoConfirma) TControleTransacao::ConfirmarTransacao(&intruso);
        if (c.intrusoCancela) TControleTransacao::CancelarTransacao(&intruso);
        EXPECT_EQ(contarDeFora(), 0) << "nothing is visible before the owner ends";
        EXPECT_EQ(TControleTransacao::Dono(), &dono);
        if (c.donoCancela) TControleTransacao::CancelarTransacao(&dono);
        else TControleTransacao::ConfirmarTransacao(&dono);
        EXPECT_EQ(TControleTransacao::Dono(), nullptr);
        EXPECT_EQ(contarDeFora(), c.esperado);
    }
}

TEST_F(ControleTransacaoTest, FalhaNoMeioNaoDeixaLinha)
{
    int dono = 0;
    EXPECT_THROW(TControleTransacao::Executar(&dono,
                                              [] {
                                                  ExecutarComando(QStringLiteral("insert into t_ct values (1)"));
                                                  ExecutarComando(QStringLiteral("insert into t_ct values (1)")); // duplicate key
                                              }),
                 ErroBanco);
    EXPECT_EQ(contarDeFora(), 0);
    EXPECT_FALSE(BancoTeste::principal()->emTransacao());
}

TEST_F(ControleTransacaoTest, TransacaoDiretaNaoTemDono)
{
    TBancoDados *b = BancoTeste::principal();
    b->iniciarTransacao();
    int salvador = 0;
    TControleTransacao::IniciarTransacao(&salvador);
    EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    ExecutarComando(QStringLiteral("insert into t_ct values (7)"));
    TControleTransacao::ConfirmarTransacao(&salvador); // must not commit
    EXPECT_TRUE(b->emTransacao());
    EXPECT_EQ(contarDeFora(), 0);
    b->cancelarTransacao();
    EXPECT_EQ(contarDeFora(), 0);
}

TEST_F(ControleTransacaoTest, ConfirmarTransacaoComErroNaoFingeSucesso)
{
    TBancoDados *b = BancoTeste::principal();
    b->iniciarTransacao();
    ExecutarComando(QStringLiteral("insert into t_ct values (3)"));
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into t_ct values (3)")), ErroBanco);
    EXPECT_THROW(b->confirmarTransacao(), ErroBanco);
    EXPECT_FALSE(b->emTransacao());
    EXPECT_EQ(contarDeFora(), 0);
}

} // namespace
