// Two stations at once: movements of one product never lose a unit and their stock-before
// values chain without a gap; two adjustments taking the last units cannot both go through.
#include "AjusteEstTeste.h"

#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "stock/adjustments/AjusteEstoque.h"
#include "stock/adjustments/GravacaoAjusteEst.h"

#include <atomic>
#include <thread>

namespace {

// Adds nothing to the fixture; the separate class gives these tests a suite name of their own.
class ConcorrenciaEstoqueTest : public AjusteEstTeste {};

// One station enters 3 units per call while the other takes out 1, both on the same stock row. A
// lost update would show in the final stock, and a stale read in the chain of stock-before values:
// an entry of 3 made at 100 requires the next movement to start from 103.
TEST_F(ConcorrenciaEstoqueTest, MilMovimentosPorEstacaoNaoPerdemNada)
{
    constexpr int kMovimentos = 1000;
    auto estacao = [](const QString &nome, const char *natureza, int qtde) {
        // Each thread needs its own connection, because two threads sharing one would be a single
        // database session and would not compete for the row.
        auto conexao = BancoTeste::novaConexao(nome);
        for (int i = 0; i < kMovimentos; ++i) {
            // No transaction is begun here, so by PostgreSQL's default each call commits alone and
            // lets go of the row before the next one. Inside one long transaction the other
            // station would wait for all 1000 calls and the two would hardly interleave.
            TConsulta q(QStringLiteral("select f_insert_estmv(7100, 71001, 71011, 'UN', 'UN', 1, :0, 'G', :1, 'T', 'H', 0, 7110)"),
                        conexao.get());
            q.definirParametro(0, QString::fromLatin1(natureza));
            q.definirParametro(1, qtde);
            q.abrir();
        }
    };
    std::thread a([&] { estacao(QStringLiteral("estacao_a"), "E", 3); });
    std::thread b([&] { estacao(QStringLiteral("estacao_b"), "S", 1); });
    a.join();
    b.join();
    // 100 + 3 × 1000 − 1000 = 2100.
    EXPECT_EQ(Contar(QStringLiteral("select estqtde from est where estempparcod = 7100 and estprocod = 71001")), 100 + 3 * kMovimentos - kMovimentos);
    // The count proves that no call was dropped. The check after it orders by estmvcod, so codes
    // must also be given out in the order in which the stock changed; the first row has no
    // predecessor for lag() and is compared with the opening 100.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvprocod = 71001")), 2 * kMovimentos);
    // each movement's stock before is the one before it plus what that one moved
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from (select estmvestqtde, lag(estmvestqtde + case estmvnatcod when 'E' then 1 else -1 end * estmvqtde * estmvuvemult) "
                  "over (order by estmvcod) as esperado, row_number() over (order by estmvcod) as n from estmv where estmvprocod = 71001) x "
                  "where (n = 1 and estmvestqtde <> 100) or (n > 1 and esperado <> estmvestqtde)")),
              0);
}

// Station X takes the last 10 available units and holds its lock; this station's save, whose
// item passed the check when typed, waits, then meets the refusal.
TEST_F(ConcorrenciaEstoqueTest, DoisAjustesPelasUltimasUnidades)
{
    // 15 in stock less 5 reserved leaves 10 free, exactly what each of the two adjustments asks
    // for, so only one can be served.
    ExecutarComando(QStringLiteral("update est set estqtde = 15, estqtderes = 5 where estempparcod = 7100 and estprocod = 71002"));
    TDMAjusteEst dm(nullptr);
    // Must be typed before station X starts: at this moment the 10 units are still free and the
    // item check lets them pass.
    DigitarAjuste(dm, QStringLiteral("PERDA"), QStringLiteral("G"), {{Cafe, CafeUn, "S", 10}});
    // Identifies the session the save below will run in, so that X can tell when that session is
    // the one waiting.
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> travado{false};
    std::atomic<bool> bloqueou{false};
    std::thread x([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_x"));
        conexao->iniciarTransacao();
        // The "for update" takes the row lock first, and the header and movement follow in the
        // same transaction, which holds the lock until the commit. currval gives the header's code
        // because nextval was called in this same session.
        for (const char *sql : {"select estqtde from est where estempparcod = 7100 and estprocod = 71002 for update",
                                "insert into ajusteest (ajusteestcod, ajusteestempparcod, ajusteestesp, ajusteestmotivo) "
                                "values (nextval('ajusteest_ajusteestcod_seq'), 7100, 'G', 'OUTRA ESTACAO')",
                                "select f_insert_estmv(7100, 71002, 71021, 'UNIDADE', 'UN', 1, 'S', 'G', 10, "
                                "'AJUSTE DE ESTOQUE [v24.01.17.01]', 'AJUSTE DE ESTOQUE', currval('ajusteest_ajusteestcod_seq')::integer, 7111)"}) {
            TConsulta q(QString::fromLatin1(sql), conexao.get());
            q.abrir();
        }
        // Raised only once the row is locked; the main thread spins on it, so its save cannot get
        // in ahead of X.
        travado = true;
        const std::atomic<int> pid{pidPrincipal};
        // X commits only after this call returns, so the save is seen waiting on the lock first.
        // If the wait is not seen, the commit still happens and releases the row, and the flag
        // makes the test fail.
        bloqueou = BancoTeste::aguardarBloqueio(pid);
        conexao->confirmarTransacao();
    });
    while (!travado) std::this_thread::yield();
    QString mensagem;
    try {
        GravarAjusteEstoque(dm, this);
    } catch (const TExcecaoDataSet &e) {
        mensagem = e.mensagem();
    }
    x.join();
    EXPECT_TRUE(bloqueou) << "the save never waited for the other station";
    EXPECT_TRUE(mensagem.startsWith(kMensagemDisponibilidadeAjuste)) << mensagem.toStdString();
    // The one adjustment and the one movement are X's, and 15 − 10 leaves 5. All 5 are reserved,
    // so nothing is free for the second adjustment.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ajusteest")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select estqtde from est where estempparcod = 7100 and estprocod = 71002")), 5);
    // The refused adjustment stays in edition, so what was typed is not lost.
    EXPECT_TRUE(dm.Q.editando());
}

} // namespace
