#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "support/BancoTeste.h"

#include <functional>
#include <stdexcept>
#include <vector>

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

// Actions after the commit: the transaction is durable when they run, so one that fails is
// logged and neither undoes the save nor reaches the caller, and the next ones still run in
// their order.
TEST_F(ControleTransacaoTest, AcaoAposConfirmarQueFalhaNaoDesfazOSucesso)
{
    struct Caso {
        const char *nome;
        std::function<void()> falha;
    };
    const Caso casos[] = {
        {"mensagem do sistema", [] { throw Excecao(QStringLiteral("falhou depois")); }},
        {"erro do banco", [] { ExecutarComando(QStringLiteral("insert into t_ct values (1)")); }}, // duplicate key
        {"outra exceção", [] { throw std::runtime_error("falhou depois"); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarComando(QStringLiteral("delete from t_ct"));
        std::vector<int> ordem;
        int dono = 0;
        EXPECT_NO_THROW(TControleTransacao::Executar(&dono, [&] {
            ExecutarComando(QStringLiteral("insert into t_ct values (1)"));
            EXPECT_TRUE(TControleTransacao::AoConfirmar([&] { ordem.push_back(1); }));
            EXPECT_TRUE(TControleTransacao::AoConfirmar([&] {
                ordem.push_back(2);
                c.falha();
            }));
            EXPECT_TRUE(TControleTransacao::AoConfirmar([&] { ordem.push_back(3); }));
        }));
        EXPECT_EQ(ordem, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(contarDeFora(), 1) << "the commit stands";
        EXPECT_FALSE(BancoTeste::principal()->emTransacao());
        EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    }
}

// The runner that tries again: a serialization failure or a deadlock (raised here by the server
// on the first tries, counted by a sequence, which a rollback does not give back) rolls the
// whole work back and runs it again; what a try showed as saved goes back each time; past the
// last try the sentence, with nothing written; inside someone else's transaction it runs once.
TEST_F(ControleTransacaoTest, ExecutarRepetindoTentaDeNovoSoAsFalhasDeConcorrencia)
{
    ExecutarComando(QStringLiteral("create sequence if not exists t_ct_tentativas"));
    ExecutarComando(QStringLiteral("create or replace function t_ct_falhar(p_ate integer, p_estado text) returns void language plpgsql as $$ "
                                   "begin if nextval('t_ct_tentativas') <= p_ate then raise exception using errcode = p_estado, message = 'falha de teste'; "
                                   "end if; end $$"));
    struct Caso {
        const char *nome;
        int falhas;              // tries that fail
        const char *estado;      // their SQLSTATE
        TControleTransacao::Repeticao modo;
        int tentativas;          // tries made
        const char *erro;        // message raised; null: saved
    } casos[] = {
        {"serializacao uma vez", 1, "40001", TControleTransacao::Repeticao::Transacao, 2, nullptr},
        {"deadlock quatro vezes", 4, "40P01", TControleTransacao::Repeticao::Transacao, 5, nullptr},
        {"deadlock sempre", 99, "40P01", TControleTransacao::Repeticao::Transacao, 5, "Outro usuário está gravando os mesmos produtos; tente de novo."},
        {"outro erro nao se repete", 99, "23505", TControleTransacao::Repeticao::Transacao, 1, "falha de teste"},
        {"um comando, deadlock uma vez", 1, "40P01", TControleTransacao::Repeticao::UmComando, 2, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarComando(QStringLiteral("delete from t_ct"));
        ExecutarComando(QStringLiteral("select setval('t_ct_tentativas', 1, false)"));
        int tentativas = 0, devolvidos = 0, dono = 0;
        QString erro;
        try {
            TControleTransacao::ExecutarRepetindo(
                &dono,
                [&] {
                    ++tentativas;
                    TControleTransacao::AoCancelar([&] { ++devolvidos; });
                    if (c.modo == TControleTransacao::Repeticao::UmComando)
                        ExecutarComando(QStringLiteral("with f as (select t_ct_falhar(:0, :1)) insert into t_ct select 1 from f"), {c.falhas, QString::fromLatin1(c.estado)});
                    else {
                        ExecutarComando(QStringLiteral("insert into t_ct values (1)"));
                        ExecutarComando(QStringLiteral("select t_ct_falhar(:0, :1)"), {c.falhas, QString::fromLatin1(c.estado)});
                    }
                },
                c.modo);
        } catch (const Excecao &e) {
            erro = e.mensagem();
        }
        EXPECT_EQ(tentativas, c.tentativas);
        if (c.modo == TControleTransacao::Repeticao::Transacao) EXPECT_EQ(devolvidos, c.erro ? c.tentativas : c.tentativas - 1);
        EXPECT_EQ(erro.section(QLatin1Char('\n'), 0, 0), c.erro ? QString::fromUtf8(c.erro) : QString());   // the server adds its context below
        EXPECT_EQ(contarDeFora(), c.erro ? 0 : 1);
        EXPECT_FALSE(BancoTeste::principal()->emTransacao());
    }
    // inside an open transaction: once, under a savepoint that undoes only its own rows
    ExecutarComando(QStringLiteral("delete from t_ct"));
    ExecutarComando(QStringLiteral("select setval('t_ct_tentativas', 1, false)"));
    int externo = 0, tentativas = 0;
    TControleTransacao::IniciarTransacao(&externo);
    ExecutarComando(QStringLiteral("insert into t_ct values (2)"));
    EXPECT_THROW(TControleTransacao::ExecutarRepetindo(&tentativas,
                                                       [&] {
                                                           ++tentativas;
                                                           ExecutarComando(QStringLiteral("insert into t_ct values (3)"));
                                                           ExecutarComando(QStringLiteral("select t_ct_falhar(1, '40P01')"));
                                                       }),
                 ErroBanco);
    EXPECT_EQ(tentativas, 1);
    TControleTransacao::ConfirmarTransacao(&externo);
    EXPECT_EQ(contarDeFora(), 1);
}

} // namespace

namespace {

// The owned transaction's last statement sent with its commit (ExecutarEConfirmar): what it
// wrote and what came before it committed together, its rows read back, the actions after the
// commit run once and no second commit; a statement that fails, or a commit that fails (a
// deferred key checked there), leaves nothing and raises the server's code; inside another
// owner's transaction or none, the statement just runs.
TEST_F(ControleTransacaoTest, UltimoComandoComAConfirmacao)
{
    ExecutarComando(QStringLiteral("create table if not exists t_ct_adiada (id integer, constraint t_ct_adiada_un unique (id) "
                                   "deferrable initially deferred)"));
    struct Caso {
        const char *nome;
        const char *ultimo;       // the last statement
        const char *estado;       // the SQLSTATE it raises, empty when it goes through
        long long linhas;         // rows of t_ct and t_ct_adiada seen from another connection afterwards
    };
    const Caso casos[] = {
        {"comando e confirmação juntos", "insert into t_ct values (2) returning id", "", 3},
        {"o comando falha", "insert into t_ct values (1) returning id", "23505", 0},
        {"a confirmação falha", "insert into t_ct_adiada values (1) returning id", "23505", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarComando(QStringLiteral("delete from t_ct"));
        ExecutarComando(QStringLiteral("delete from t_ct_adiada"));
        int dono = 0, depois = 0, desfeito = 0;
        QString estado;
        int lido = 0;
        try {
            TControleTransacao::Executar(&dono, [&] {
                ExecutarComando(QStringLiteral("insert into t_ct values (1)"));
                ExecutarComando(QStringLiteral("insert into t_ct_adiada values (1)"));
                TControleTransacao::AoConfirmar([&] { ++depois; });
                TControleTransacao::AoCancelar([&] { ++desfeito; });
                TConsulta q{QString::fromLatin1(c.ultimo)};
                TControleTransacao::ExecutarEConfirmar(&dono, q);
                lido = q.valor(0).toInt();
            });
        } catch (const ErroBanco &e) {
            estado = e.sqlstate();
        }
        EXPECT_EQ(estado, QString::fromLatin1(c.estado));
        auto outra = BancoTeste::novaConexao(QStringLiteral("outra"));
        TConsulta visto(QStringLiteral("select (select count(*) from t_ct) + (select count(*) from t_ct_adiada)"), outra.get());
        visto.abrir();
        EXPECT_EQ(visto.valor(0).toLongLong(), c.linhas);
        EXPECT_EQ(depois, c.linhas > 0 ? 1 : 0);
        EXPECT_EQ(desfeito, c.linhas > 0 ? 0 : 1);
        if (c.linhas > 0) EXPECT_EQ(lido, 2);
        EXPECT_FALSE(BancoTeste::principal()->emTransacao());
        EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    }

    // another owner's transaction: the statement runs inside it and commits with it
    ExecutarComando(QStringLiteral("delete from t_ct"));
    int outroDono = 0, eu = 0;
    TControleTransacao::IniciarTransacao(&outroDono);
    TConsulta q(QStringLiteral("insert into t_ct values (5)"));
    TControleTransacao::ExecutarEConfirmar(&eu, q);
    EXPECT_TRUE(BancoTeste::principal()->emTransacao());
    EXPECT_EQ(contarDeFora(), 0);
    TControleTransacao::ConfirmarTransacao(&outroDono);
    EXPECT_EQ(contarDeFora(), 1);
    // none: a statement of its own
    TConsulta solto(QStringLiteral("insert into t_ct values (6)"));
    TControleTransacao::ExecutarEConfirmar(&eu, solto);
    EXPECT_FALSE(BancoTeste::principal()->emTransacao());
    EXPECT_EQ(contarDeFora(), 2);
}

} // namespace
