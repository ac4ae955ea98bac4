// Two stations at once deleting goods entries over the same five products, each invoice's items
// in the opposite order of the other station's, each station on its own connection. Bounded by
// count: every deletion must go through (no deadlock, no error), and afterwards each stock row
// is its start minus what left it, no blocked stock is left, and the server broke no deadlock.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/ExclusaoEntrada.h"
#include "support/BancoTeste.h"

#include <QThread>
#include <array>
#include <thread>

namespace {

constexpr int kEmpresaExclusao = 38600, kFornecedorExclusao = 38601, kUsuarioExclusao = 38604, kOperacaoExclusao = 38610;
constexpr int kNotasPorEstacao = 60;

int NotaExclusao(int estacao, int vez) { return 3860000 + estacao * 1000 + vez; }

// The server's count of deadlocks it broke in this database (its statistics reach it a moment
// after the transaction).
long long DeadlocksServidorExclusao()
{
    QThread::msleep(1500);
    return SelecionarValor(QStringLiteral("select deadlocks from pg_stat_database where datname = current_database()")).toLongLong();
}

// Company 38600, supplier 38601, clerk 38604, operation 38610 (managerial purchase that moves
// and blocks stock), products 38620..38624 with plenty of stock; each station's invoices still
// awaiting the entry update ("NA"), five items each: station 0 lists the products upwards,
// station 1 downwards, both starting at a product that rotates.
class ConcorrenciaExclusaoEntradaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = kEmpresaExclusao;
        ParceiroUsuarioLogado = kUsuarioExclusao;
        for (const QString &sql : {
            QStringLiteral("insert into par (parcod, pardes) values (38600, 'EMPRESA EXCLUSAO'), (38601, 'FORNECEDOR EXCLUSAO'), "
                           "(38604, 'CONFERENTE EXCLUSAO') on conflict do nothing"),
            QStringLiteral("insert into emp (empparcod) values (38600) on conflict do nothing"),
            QStringLiteral("insert into conf (confempparcod) values (38600) on conflict do nothing"),
            QStringLiteral("insert into forn (forparcod) values (38601) on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcped, opnfcv, opnf_nao_mov_est, "
                           "opnfbloqest, opnftipoemissaonf, opnfsit) values (38610, 'COMPRA EXCLUSAO', 'G', 'E', 'CO', 'N', 'N', 'N', 'N', 'S', 'T', 'A') "
                           "on conflict do nothing"),
            QStringLiteral("insert into pro (procod, prodes) select g, 'PRODUTO EXCLUSAO ' || g from generate_series(38620, 38624) g on conflict do nothing"),
            QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvetipo) select g, g, 'UNIDADE', 'UN', 1, 'P' "
                           "from generate_series(38620, 38624) g on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select 38600, g, 1000000 from generate_series(38620, 38624) g "
                           "on conflict do nothing"),
             })
            ExecutarComando(sql);
        for (int e : {0, 1})
            for (int vez = 0; vez < kNotasPorEstacao; ++vez) {
                const int nf = NotaExclusao(e, vez);
                ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nftipoemissao, nfvl) "
                                               "values (:0, 38600, 38601, :0, '1', 'NA', 38610, 'T', 10)"),
                                nf);
                for (int k = 0; k < 5; ++k) {
                    const int produto = 38620 + (vez + (e ? 4 - k : k)) % 5;
                    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, "
                                                   "nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde) "
                                                   "values (:0, 38600, 38601, :0, '1', :1, :2, :2, 'UNIDADE', 'UN', 1, :3)"),
                                    {nf, k + 1, produto, 1 + (vez + k) % 3});
                }
            }
        ExecutarComando(QStringLiteral("select f_tratar_bloqueada(38600)"));
    }
};

TEST_F(ConcorrenciaExclusaoEntradaTest, DuasEstacoesExcluemEntradasEmOrdensOpostasSemDeadlock)
{
    const auto quantidades = [] {
        std::array<Decimal, 5> q;
        for (int p = 0; p < 5; ++p)
            q[size_t(p)] = ValorDecimal(SelecionarValor(QStringLiteral("select estqtde from est where estempparcod = 38600 and estprocod = :0"), 38620 + p));
        return q;
    };
    const std::array<Decimal, 5> antes = quantidades();
    std::array<Decimal, 5> saida;
    for (int p = 0; p < 5; ++p)
        saida[size_t(p)] = ValorDecimal(SelecionarValor(QStringLiteral("select sum(nfiqtde) from nfi where nfinfempparcod = 38600 and nfiprocod = :0"),
                                                        38620 + p));
    EXPECT_GT(ValorDecimal(SelecionarValor(QStringLiteral("select sum(estqtdebloq) from est where estempparcod = 38600"))), Decimal());
    const long long deadlocksAntes = DeadlocksServidorExclusao();
    std::array<int, 2> excluidas{0, 0};
    std::array<QStringList, 2> erros;
    auto estacao = [&](int e) {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("exclusao_%1").arg(e));
        TControleTransacao::DefinirDatabaseDaEstacao(conexao.get());
        for (int vez = 0; vez < kNotasPorEstacao; ++vez) {
            try {
                TServicoExclusaoEntrada s(NotaExclusao(e, vez));
                s.Perguntar = [](const QString &) { return true; };
                if (s.Excluir()) ++excluidas[size_t(e)];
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
        EXPECT_EQ(excluidas[size_t(e)], kNotasPorEstacao) << erros[size_t(e)].join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 38600 and nfsta = 'EX'")), 2 * kNotasPorEstacao);
    const std::array<Decimal, 5> depois = quantidades();
    for (int p = 0; p < 5; ++p) EXPECT_EQ(depois[size_t(p)], antes[size_t(p)] - saida[size_t(p)]) << 38620 + p;
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sum(estqtdebloq) from est where estempparcod = 38600"))), Decimal());
    EXPECT_EQ(DeadlocksServidorExclusao() - deadlocksAntes, 0);
}

} // namespace
