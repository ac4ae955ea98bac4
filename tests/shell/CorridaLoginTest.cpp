/*
 * Lets several database connections log in the same user at once and checks that one session row
 * results. The first test forces the order by holding one login in an open transaction; the second
 * repeats a free race between six threads, kept in step by two barriers. Each thread opens its own
 * connection, since the sessions must compete in the database.
 */
#include "BaseLogin.h"

#include "framework/db/Consulta.h"
#include "shell/ServicoLogin.h"

#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

namespace {

class CorridaLoginTest : public BaseLogin {};

DadosLogin dadosAna(const char *ip)
{
    DadosLogin d;
    d.empresa = 11;
    d.login = QStringLiteral("ana");
    d.senha = QStringLiteral("segredo");
    d.ip = QString::fromLatin1(ip);
    d.momento = QDateTime::currentDateTime();
    return d;
}

TEST_F(CorridaLoginTest, OBancoRecusaASegundaSessaoQueChegaNoMesmoInstante)
{
    // Workstation B has written its session row but not yet committed it; A, checking at the
    // same moment, sees no row. A's insert must wait for B and then be refused.
    auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    b->iniciarTransacao();
    ASSERT_EQ(TentarLogin(dadosAna("10.0.0.2"), b.get()).situacao, SituacaoLogin::Aceito);

    ResultadoLogin resultadoA;
    std::atomic<int> pidA{0};
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        // The backend number identifies A's connection on the server, so it is read on the same
        // connection that then logs in, before that login blocks.
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        pidA = pid.valor(0).toInt();
        resultadoA = TentarLogin(dadosAna("10.0.0.1"), conexao.get());
    });
    // wait (bounded) until A's insert is blocked on B's uncommitted row
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
    // The commit lets A's blocked insert go on. It and the join come before the assertion, because
    // an early return would destroy a thread that is still joinable, which ends the whole program.
    b->confirmarTransacao();
    a.join();
    ASSERT_TRUE(bloqueado) << "A never met B's row";
    EXPECT_EQ(resultadoA.situacao, SituacaoLogin::SessaoAtiva);
    EXPECT_EQ(resultadoA.ipSessaoAtiva, QStringLiteral("10.0.0.2"));
    EXPECT_EQ(sessoes(), 1);
}

TEST_F(CorridaLoginTest, LoginsSimultaneosDeixamNoMaximoUmaSessao)
{
    constexpr int estacoes = 6;
    constexpr int rodadas = 8;
    std::barrier largada(estacoes + 1);
    std::barrier chegada(estacoes + 1);
    std::vector<SituacaoLogin> resultados(estacoes);
    std::vector<std::thread> threads;
    std::atomic<bool> erro{false};
    for (int i = 0; i < estacoes; ++i) {
        threads.emplace_back([&, i] {
            std::unique_ptr<TBancoDados> conexao;
            try {
                conexao = BancoTeste::novaConexao(QStringLiteral("estacao_%1").arg(i));
            } catch (...) {
                // A thread without a connection still goes through the rounds, because a missing
                // arrival would leave the others waiting at the barrier forever.
                erro = true;
            }
            for (int r = 0; r < rodadas; ++r) {
                largada.arrive_and_wait();
                try {
                    if (conexao) resultados[size_t(i)] = TentarLogin(dadosAna("10.0.1.1"), conexao.get()).situacao;
                } catch (...) {
                    erro = true;
                }
                chegada.arrive_and_wait();
            }
        });
    }
    for (int r = 0; r < rodadas; ++r) {
        // The stations are held at largada here, so the table is emptied with no login running.
        // After chegada the results can be read without a lock: each thread writes its own slot
        // and then waits for the next round.
        ExecutarComando(QStringLiteral("delete from usuonline"));
        largada.arrive_and_wait();
        chegada.arrive_and_wait();
        int aceitos = 0;
        for (SituacaoLogin s : resultados) aceitos += s == SituacaoLogin::Aceito ? 1 : 0;
        EXPECT_EQ(aceitos, 1) << "round " << r;
        EXPECT_EQ(sessoes(), 1) << "round " << r;
    }
    for (auto &t : threads) t.join();
    EXPECT_FALSE(erro);
}

} // namespace
