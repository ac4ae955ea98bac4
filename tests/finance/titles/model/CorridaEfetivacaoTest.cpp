#include "EfetivacaoTeste.h"

#include "finance/titles/model/ServicoEfetivacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"

#include <atomic>
#include <thread>

using namespace efetivacao_teste;

namespace {

class CorridaEfetivacaoTest : public BaseEfetivacao {};

TEST_F(CorridaEfetivacaoTest, DuasEstacoesNaMesmaParcelaSoUmaEfetiva)
{
    const QList<int> titulos = CriarNota(5801, {1});

    // station B settles and has not committed yet
    auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    Conjunto pb = Parcelas(titulos, {}, b.get());
    b->iniciarTransacao();
    TServicoEfetivacaoComContas(OrigemNotaFiscal, b.get()).EfetivarConformeCobranca(CaixaLoja, 0, pb.fonte.get());

    // station A read the same open instalment and settles it at the same moment
    std::atomic<int> pidA{0};
    QString recusaA;
    bool efetivouA = false;
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        Conjunto pa = Parcelas(titulos, {}, conexao.get());
        pidA = pid.valor(0).toInt();
        try {
            TServicoEfetivacaoComContas(OrigemNotaFiscal, conexao.get()).EfetivarConformeCobranca(CaixaLoja, 0, pa.fonte.get());
            efetivouA = true;
        } catch (const Excecao &e) {
            recusaA = e.mensagem();
        }
    });
    // wait (bounded) until A is blocked on B's locks, then B commits
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
    b->confirmarTransacao();
    a.join();
    ASSERT_TRUE(bloqueado) << "A never met B's locks";
    EXPECT_FALSE(efetivouA);
    EXPECT_EQ(recusaA, QStringLiteral("A parcela 1 do título %1 já foi efetivada.").arg(titulos[0]));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgsta = 'E'")), 1);
}

} // namespace
