// The order save against another station that holds what it needs and then asks for what the
// save holds: the server ends the save's transaction as a deadlock (40P01). The save's runner
// (TControleTransacao::ExecutarRepetindo) runs it again whole; once the other station lets go
// it saves, every row written once; when it meets the deadlock on every try it ends with the
// system's sentence and nothing written.
#include "PedidoTeste.h"

#include "framework/db/ControleTransacao.h"
#include "sales/orders/CabecalhoPedido.h"
#include "sales/orders/GravacaoPedido.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <atomic>
#include <thread>

namespace {

constexpr int kEmpresaRepeticao = 38200;
constexpr int kClienteRepeticao = 38201;
constexpr int kProdutoPrimeiro = 38210, kProdutoUltimo = 38211;

class RepeticaoGravacaoPedidoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(kEmpresaRepeticao);
        PrepararClientePedido(kClienteRepeticao);
        ExecutarTodos({
            QStringLiteral("insert into par (parcod, pardes, parsit) values (38202, 'RCA', 'A') on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (38202) on conflict do nothing"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax) values (38203, 'DINHEIRO', 'DH', 'S', 0, 0) "
                           "on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values (38204, 'A VISTA', 0, 1, 'S', 'P') "
                           "on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (38205, 'VENDA', 'G', 'A', 'S', 'VE') "
                           "on conflict do nothing"),
            // each case starts without the orders and loadings of the one before
            QStringLiteral("delete from pvs where pvspvcod in (select pvcod from pv where pvempparcod = 38200)"),
            QStringLiteral("delete from pvi where pvipvempparcod = 38200"),
            QStringLiteral("delete from pv where pvempparcod = 38200"),
            QStringLiteral("delete from car where carempparcod = 38200"),
            QStringLiteral("select f_tratar_reserva(38200)"),
        });
    }

    // A counter-channel order ('BL', a quotation) of 2 and 3 units of the two products, stored
    // with its codes and lines as the windows write them: its save as approved reserves them
    // and opens the order's loading.
    static int Pedido()
    {
        const int p = CriarPedidoComItens(kEmpresaRepeticao, kClienteRepeticao, QStringLiteral("AP"), {{kProdutoPrimeiro, 2}, {kProdutoUltimo, 3}});
        ExecutarComando(QStringLiteral("update pv set pvrcaparcod = 38202, pvopnfcod = 38205, pvplpgcod = 38204, pvtccod = 38203, pvcanal = 'BL', "
                                       "pvcarcod = 0, pvvlfrete = 0, pvvlseguro = 0 where pvcod = :0"),
                        p);
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), kEmpresaRepeticao);
        return p;
    }

    static ResultadoGravacaoPedido Gravar(int p)
    {
        const TCabecalhoPedido lido = CarregarCabecalhoPedido(p, kEmpresaRepeticao);
        TCabecalhoPedido c = lido;
        c.status = QStringLiteral("AA");
        return GravarPedido(c, lido, lido.status, {}, 0, [](const QString &) { return false; });
    }

    // What the save writes, to be counted once: the loading rows of the order, the order's
    // loading, the lines served, and the reservation of the two products.
    static QString Escrito(int p)
    {
        return ValorTexto(SelecionarValor(
            QStringLiteral("select concat_ws(';', (select count(*) from car where carcod = pv.pvcarcod), coalesce(pv.pvcarcod, 0) > 0, "
                           "(select sum(pviqtdeate)::int from pvi where pvipvcod = pv.pvcod), "
                           "(select string_agg(estqtderes::int::text, ',' order by estprocod) from est where estempparcod = :1 and estprocod in (:2, :3))) "
                           "from pv where pvcod = :0"),
            {p, kEmpresaRepeticao, kProdutoPrimeiro, kProdutoUltimo}));
    }

    static long long Deadlocks()
    {
        return SelecionarValor(QStringLiteral("select deadlocks from pg_stat_database where datname = current_database()")).toLongLong();
    }
    // the server's count of deadlocks reaches the figure (its statistics are sent a moment after)
    static long long AguardarDeadlocks(long long esperado)
    {
        QElapsedTimer t;
        t.start();
        long long n = Deadlocks();
        while (n < esperado && t.elapsed() < 15000) {
            QThread::msleep(100);
            n = Deadlocks();
        }
        return n;
    }
};

// The other station's connection. As the cluster's administrator (where the tests have it) it
// waits 60 s before looking for a deadlock, so the server always breaks the save's side (which
// looks after its 1 s), whatever the machine's load; else a plain one, and the save's wait must
// also have lasted.
std::unique_ptr<TBancoDados> ConexaoOutraEstacao()
{
    const QString admin = qEnvironmentVariable("ZV_TEST_PGADMIN");
    if (admin.isEmpty()) return BancoTeste::novaConexao(QStringLiteral("outra_estacao_repeticao"));
    auto b = std::make_unique<TBancoDados>(QStringLiteral("outra_estacao_repeticao"));
    QString parametros = BancoTeste::parametrosConexao(BancoTeste::nomeBanco());
    parametros.replace(QRegularExpression(QStringLiteral("user=\\S+")), QString());
    b->definirParametrosConexao(parametros + QStringLiteral(" user=") + admin);
    b->conectar();
    TConsulta espera(QStringLiteral("set deadlock_timeout = '60s'"), b.get());
    espera.executar();
    return b;
}

// Whether the save's session waits on a lock this session holds.
bool EsperaPorMim(TBancoDados *c, int pidSave, int eu)
{
    TConsulta q(QStringLiteral("select :1 = any (pg_blocking_pids(:0))"), c);
    q.definirParametros(QVariantList{pidSave, eu});
    q.abrir();
    return q.valor(0).toBool();
}

// The other station: holds the company's serving lock (as a save serving the same products
// does); each round waits for the save to wait on it (still waiting a moment later: not a wait
// on the order's row it just let go), then asks
// for the order's row, which the save holds (a deadlock the server breaks by ending the save's
// transaction), and lets the order's row go again under a savepoint. After the rounds it ends
// its transaction.
void OutraEstacao(int pedido, int rodadas, int pidSave, std::atomic<int> &rodadasFeitas, std::atomic<bool> &pronta, QString &erro)
{
    try {
        auto c = ConexaoOutraEstacao();
        c->iniciarTransacao();
        const int eu = ValorInteiro(SelecionarValorEm(c.get(), QStringLiteral("select pg_backend_pid()")));
        TConsulta trava(QStringLiteral("select f_travar_atendimento(:0)"), c.get());
        trava.definirParametros(QVariantList{kEmpresaRepeticao});
        trava.abrir();
        pronta = true;
        for (int i = 0; i < rodadas; ++i) {
            // the save waits on this station's row
            QElapsedTimer t;
            t.start();
            for (;;) {
                if (EsperaPorMim(c.get(), pidSave, eu)) {
                    QThread::msleep(100);
                    if (EsperaPorMim(c.get(), pidSave, eu)) break;
                }
                if (t.elapsed() > 20000) throw Excecao(QStringLiteral("a gravação não esperou pela outra estação"));
                QThread::msleep(5);
            }
            TConsulta ponto(QStringLiteral("savepoint rodada"), c.get());
            ponto.executar();
            TConsulta pv(QStringLiteral("select 1 from pv where pvcod = :0 for update"), c.get());
            pv.definirParametros(pedido);
            pv.abrir();
            TConsulta volta(QStringLiteral("rollback to savepoint rodada"), c.get());
            volta.executar();
            ++rodadasFeitas;
        }
        c->cancelarTransacao();
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
}

TEST_F(RepeticaoGravacaoPedidoTest, DeadlockUmaVezGravaNaRepeticaoUmaVezSo)
{
    const int p = Pedido();
    const int pid = ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")));
    const long long antes = Deadlocks();
    std::atomic<int> rodadas{0};
    std::atomic<bool> pronta{false};
    QString erro;
    std::thread outra(OutraEstacao, p, 1, pid, std::ref(rodadas), std::ref(pronta), std::ref(erro));
    while (!pronta && erro.isEmpty()) QThread::msleep(5);
    ResultadoGravacaoPedido r;
    QString falha;
    try {
        r = Gravar(p);
    } catch (const Excecao &e) {
        falha = e.mensagem();
    }
    outra.join();
    EXPECT_EQ(falha, QString());
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(rodadas.load(), 1);
    EXPECT_EQ(AguardarDeadlocks(antes + 1), antes + 1) << "the save met no deadlock";
    EXPECT_GT(r.carregamento, 0);
    // one loading, the lines served once, each product reserved once
    EXPECT_EQ(Escrito(p), QStringLiteral("1;t;5;2,3"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = :0 and carobs = 'Carregamento Balcão'"), kEmpresaRepeticao), 1);
    EXPECT_FALSE(BancoTeste::principal()->emTransacao());
}

TEST_F(RepeticaoGravacaoPedidoTest, DeadlockEmTodasAsTentativasNaoGravaNadaEDizAFrase)
{
    const int p = Pedido();
    const QString antesEscrito = Escrito(p);
    ASSERT_EQ(antesEscrito, QStringLiteral("0;f;5;0,0"));
    const int pid = ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")));
    const long long antes = Deadlocks();
    std::atomic<int> rodadas{0};
    std::atomic<bool> pronta{false};
    QString erro;
    std::thread outra(OutraEstacao, p, TControleTransacao::kTentativasConcorrencia, pid, std::ref(rodadas), std::ref(pronta), std::ref(erro));
    while (!pronta && erro.isEmpty()) QThread::msleep(5);
    QString mensagem;
    try {
        Gravar(p);
        ADD_FAILURE() << "saved through a deadlock on every try";
    } catch (const ErroGravacaoConcorrente &e) {
        mensagem = e.mensagem();
    } catch (const Excecao &e) {
        ADD_FAILURE() << e.what();
    }
    outra.join();
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(mensagem, QStringLiteral("Outro usuário está gravando os mesmos produtos; tente de novo."));
    EXPECT_EQ(rodadas.load(), TControleTransacao::kTentativasConcorrencia);
    EXPECT_EQ(AguardarDeadlocks(antes + TControleTransacao::kTentativasConcorrencia), antes + TControleTransacao::kTentativasConcorrencia);
    // nothing of any try is left: no loading, nothing served or reserved
    EXPECT_EQ(Escrito(p), antesEscrito);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = :0"), kEmpresaRepeticao), 0);
    EXPECT_FALSE(BancoTeste::principal()->emTransacao());
    // and the same save goes through once the other station is gone
    EXPECT_NO_THROW(Gravar(p));
    EXPECT_EQ(Escrito(p), QStringLiteral("1;t;5;2,3"));
}

} // namespace
