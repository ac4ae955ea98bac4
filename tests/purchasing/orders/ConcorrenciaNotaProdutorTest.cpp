// Two stations at once cancelling producer invoices over the same two products, each invoice's
// items in the opposite order of the other station's, each station on its own connection.
// Bounded by count: every cancellation goes through (no deadlock, no error), each stock row
// ends where it started before the postings, and the server broke no deadlock.
#include "NotaProdutorTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"

#include <QThread>
#include <array>
#include <thread>

namespace {

constexpr int kNotasProdutorPorEstacao = 40;

// The server's count of deadlocks it broke in this database (its statistics reach it a moment
// after the transaction).
long long DeadlocksServidorProdutor()
{
    QThread::msleep(1500);
    return SelecionarValor(QStringLiteral("select deadlocks from pg_stat_database where datname = current_database()")).toLongLong();
}

class ConcorrenciaNotaProdutorTest : public NotaProdutorTeste {};

TEST_F(ConcorrenciaNotaProdutorTest, DuasEstacoesCancelamNotasEmOrdensOpostasSemDeadlock)
{
    const Decimal antesA = Est("estqtde", ProdA), antesB = Est("estqtde", ProdB);
    // station 0's invoices list A then B, station 1's B then A
    std::array<QList<TNotaProdutor>, 2> notas;
    TServicoNotaProdutor s;
    for (int e : {0, 1})
        for (int vez = 0; vez < kNotasProdutorPorEstacao; ++vez) {
            TNotaProdutor n = Nota(OpG);
            const int primeiro = e == 0 ? ProdA : ProdB, segundo = e == 0 ? ProdB : ProdA;
            s.GravarItem(n, Item(primeiro, 1 + vez % 3, Decimal(30)));
            s.GravarItem(n, Item(segundo, 1 + (vez + 1) % 3, Decimal(30)));
            s.Postar(n);
            notas[size_t(e)] << n;
        }
    EXPECT_GT(Est("estqtde", ProdB), antesB);
    const long long deadlocksAntes = DeadlocksServidorProdutor();
    std::array<int, 2> canceladas{0, 0};
    std::array<QStringList, 2> erros;
    auto estacao = [&](int e) {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("produtor_%1").arg(e));
        TControleTransacao::DefinirDatabaseDaEstacao(conexao.get());
        TServicoNotaProdutor servico;
        for (const TNotaProdutor &n : notas[size_t(e)]) {
            try {
                servico.Cancelar(Empresa, Forn, n.numero, n.serie);
                ++canceladas[size_t(e)];
            } catch (const std::exception &x) {
                const auto *m = dynamic_cast<const Excecao *>(&x);
                if (erros[size_t(e)].size() < 5) erros[size_t(e)] << (m ? m->mensagem() : QString::fromUtf8(x.what()));
            }
        }
        TControleTransacao::DefinirDatabaseDaEstacao(nullptr);
    };
    std::thread primeira(estacao, 0), segunda(estacao, 1);
    primeira.join();
    segunda.join();
    for (int e : {0, 1}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(canceladas[size_t(e)], kNotasProdutorPorEstacao) << erros[size_t(e)].join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 2750 and nfsta = 'EX'")), 2 * kNotasProdutorPorEstacao);
    EXPECT_EQ(Est("estqtde", ProdA), antesA);
    EXPECT_EQ(Est("estqtde", ProdB), antesB);
    EXPECT_EQ(Est("estqtdebloq", ProdA), Decimal());
    EXPECT_EQ(Est("estqtdebloq", ProdB), Decimal());
    EXPECT_EQ(DeadlocksServidorProdutor() - deadlocksAntes, 0);
}

} // namespace
