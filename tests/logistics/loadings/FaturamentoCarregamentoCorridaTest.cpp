// Two stations on one loading: A invoices it while B takes an order out of it or excludes it.
// Whichever comes first, the other waits for it on the loading's row; no order that left the
// loading is invoiced with it, nor gets a title or a stock movement.
#include "sales/invoicing/FaturamentoTeste.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "logistics/loadings/ServicoCarregamento.h"

#include <QThread>
#include <atomic>
#include <thread>

namespace {

class FaturamentoCarregamentoCorridaTest : public BaseFaturamento {
protected:
    static constexpr int Motivo = 95900;
    static constexpr int Usuario = 903;

    void SetUp() override
    {
        BaseFaturamento::SetUp();
        ExecutarComando(QStringLiteral("insert into tme (tmecod, tmedes, tmettme) values (95900, 'DESISTENCIA', 'C') on conflict do nothing"));
        instalarProgramaNFe();
    }

    // Station B's change of the loading, on its own connection; the removal takes the
    // loading's last order out.
    struct Acao {
        const char *nome;
        std::function<void(int carregamento, int ultimo, TBancoDados *b)> executar;
        QString recusaQuandoDepois;   // B's refusal when A invoiced first
    };
    static QList<Acao> acoes()
    {
        return {
            {"retirada",
             [](int car, int ultimo, TBancoDados *b) { RetirarPedidosCarregamento(car, {ultimo}, Empresa, Usuario, b); },
             QStringLiteral("Este carregamento não está mais disponível para retirada de pedidos.")},
            {"exclusao",
             [](int car, int, TBancoDados *b) { TServicoCarregamento(car, Empresa, b).Excluir(Motivo, QStringLiteral("cliente desistiu"), Usuario); },
             kMensagemExclusaoCancelada},
        };
    }

    // A loading of three approved orders, coded car·10 + 1, 2 and 3.
    static QList<int> carregamentoDeTres(int car)
    {
        CriarCarregamento(car);
        const QList<int> pedidos{car * 10 + 1, car * 10 + 2, car * 10 + 3};
        const int clientes[] = {901, 902, 904};
        for (int i = 0; i < 3; ++i) CriarPedido(pedidos[i], clientes[i], Empresa, Carteira, car);
        return pedidos;
    }

    TResultadoFaturamento faturar(int carregamento, const std::function<void()> &aoPrimeiraLinha = {})
    {
        TDadosFaturamento d = Dados();
        d.transportadora = 903;
        TServicoFaturamento s;
        s.programaNFe = programaNFe();
        bool primeira = true;
        s.aoRegistrar = [&](const QString &) {
            if (primeira && aoPrimeiraLinha) aoPrimeiraLinha();
            primeira = false;
        };
        return s.FaturarCarregamento(carregamento, d);
    }

    static int pidPrograma() { return Contar(QStringLiteral("select pg_backend_pid()")); }
    static int pidConexao(TBancoDados *b)
    {
        TConsulta q(QStringLiteral("select pg_backend_pid()"), b);
        q.abrir();
        return q.valor(0).toInt();
    }

    // What the orders left behind: invoices, titles and stock movements of the invoices of each.
    static QString notasTitulosMovimentos(const QList<int> &pedidos)
    {
        return ValorTexto(SelecionarValor(
            QStringLiteral("select string_agg(format('%s:%s/%s/%s', p, "
                           "(select count(*) from nf where nfpvcod = p), "
                           "(select count(*) from cpr join nf on nfcod = cprnfcod where nfpvcod = p), "
                           "(select count(*) from estmv join nf on nfcod = estmvdoccod where nfpvcod = p)), ',' order by p) "
                           "from unnest(:0::integer[]) p"),
            ArrayInteirosSQL(pedidos)));
    }
    static QString situacaoPedido(int pedido)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select pvsta || ':' || coalesce(pvcarcod::text, '-') from pv where pvcod = :0"), pedido));
    }
    static QString statusCarregamento(int car)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = :0"), car)).trimmed();
    }
};

TEST_F(FaturamentoCarregamentoCorridaTest, EstacaoQueMexeAntesFazOFaturamentoEsperarENaoFaturaOQueSaiu)
{
    int car = 95100;
    for (const Acao &acao : acoes()) {
        SCOPED_TRACE(acao.nome);
        ++car;
        const QList<int> pedidos = carregamentoDeTres(car);
        // B changes the loading and keeps its transaction open until A waits on it
        const std::atomic<int> pidA{pidPrograma()};
        std::atomic<bool> pronta{false}, esperou{false};
        QString erroB;
        std::thread b([&] {
            auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
            conexao->iniciarTransacao();
            try {
                acao.executar(car, pedidos.last(), conexao.get());
            } catch (const Excecao &e) {
                erroB = e.mensagem();
            }
            pronta = true;
            esperou = BancoTeste::aguardarBloqueio(pidA);
            conexao->confirmarTransacao();
        });
        while (!pronta) QThread::msleep(5);
        const TResultadoFaturamento r = faturar(car);
        b.join();
        ASSERT_TRUE(erroB.isEmpty()) << erroB.toStdString();
        EXPECT_TRUE(esperou.load()) << "the invoicing did not wait for station B";
        EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
        if (QLatin1String(acao.nome) == QLatin1String("retirada")) {
            // the loading as B left it: the two orders still on it
            EXPECT_EQ(r.log.size(), 2) << r.log.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(notasTitulosMovimentos(pedidos), QStringLiteral("%1:1/1/2,%2:1/1/2,%3:0/0/0").arg(pedidos[0]).arg(pedidos[1]).arg(pedidos[2]));
            EXPECT_EQ(situacaoPedido(pedidos[2]), QStringLiteral("AA:-"));
            EXPECT_EQ(statusCarregamento(car), QStringLiteral("FT"));
        } else {
            // nothing left on the excluded loading
            EXPECT_TRUE(r.recusado);
            EXPECT_EQ(r.log, QStringList{QStringLiteral("O carregamento %1 não possui pedidos para faturar.").arg(car)});
            EXPECT_EQ(notasTitulosMovimentos(pedidos), QStringLiteral("%1:0/0/0,%2:0/0/0,%3:0/0/0").arg(pedidos[0]).arg(pedidos[1]).arg(pedidos[2]));
            EXPECT_EQ(statusCarregamento(car), QStringLiteral("EX"));
        }
    }
}

TEST_F(FaturamentoCarregamentoCorridaTest, EstacaoQueMexeDuranteOFaturamentoEsperaEERecusada)
{
    int car = 95200;
    for (const Acao &acao : acoes()) {
        SCOPED_TRACE(acao.nome);
        ++car;
        const QList<int> pedidos = carregamentoDeTres(car);
        // A has invoiced its first order when B tries; B waits on the loading until A commits
        std::atomic<int> pidB{0};
        std::atomic<bool> esperou{false};
        QString erroB;
        std::unique_ptr<std::thread> b;
        const TResultadoFaturamento r = faturar(car, [&] {
            b = std::make_unique<std::thread>([&] {
                auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
                pidB = pidConexao(conexao.get());
                try {
                    acao.executar(car, pedidos.last(), conexao.get());
                } catch (const Excecao &e) {
                    erroB = e.mensagem();
                }
            });
            esperou = BancoTeste::aguardarBloqueio(pidB);
        });
        ASSERT_TRUE(b);
        b->join();
        EXPECT_TRUE(esperou.load()) << "station B did not wait for the invoicing";
        EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
        EXPECT_EQ(r.notas.size(), 3);
        EXPECT_EQ(erroB, acao.recusaQuandoDepois);
        // the loading as A found it: every order invoiced and still on it
        EXPECT_EQ(notasTitulosMovimentos(pedidos), QStringLiteral("%1:1/1/2,%2:1/1/2,%3:1/1/2").arg(pedidos[0]).arg(pedidos[1]).arg(pedidos[2]));
        EXPECT_EQ(situacaoPedido(pedidos[2]), QStringLiteral("FT:%1").arg(car));
        EXPECT_EQ(statusCarregamento(car), QStringLiteral("FT"));
    }
}

TEST_F(FaturamentoCarregamentoCorridaTest, FuncaoRecusaPedidoQueNaoEstaMaisNoCarregamento)
{
    const QList<int> pedidos = carregamentoDeTres(95301);
    CriarCarregamento(95302);
    ExecutarComando(QStringLiteral("update pv set pvcarcod = null, pvsta = 'AA' where pvcod = :0"), pedidos[1]);
    ExecutarComando(QStringLiteral("update pv set pvcarcod = 95302 where pvcod = :0"), pedidos[2]);
    const struct {
        int pedido, carregamento;
        const char *resultado;   // invoice made, or the refusal
    } casos[] = {
        {pedidos[1], 95301, "Pedido %1 não está mais no carregamento 95301."},
        {pedidos[2], 95301, "Pedido %1 não está mais no carregamento 95301."},
        {pedidos[0], 95302, "Pedido %1 não está mais no carregamento 95302."},
        {pedidos[0], 95301, "nota"},
        {pedidos[1], 0, "nota"},   // no loading: the order run
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pedido);
        auto q = AbrirConsulta(QStringLiteral("select nfcod, mensagem from f_realizar_faturamento(903, 900, :0, 0, localtimestamp, localtimestamp, "
                                              "0, 0, 0, :1)"),
                               {c.pedido, c.carregamento});
        if (QLatin1String(c.resultado) == QLatin1String("nota")) {
            EXPECT_GT(q->inteiro(QStringLiteral("nfcod")), 0) << q->texto(QStringLiteral("mensagem")).toStdString();
        } else {
            EXPECT_EQ(q->inteiro(QStringLiteral("nfcod")), 0);
            EXPECT_EQ(q->texto(QStringLiteral("mensagem")), QString::fromUtf8(c.resultado).arg(c.pedido));
        }
    }
    EXPECT_EQ(notasTitulosMovimentos(pedidos), QStringLiteral("%1:1/1/2,%2:1/1/2,%3:0/0/0").arg(pedidos[0]).arg(pedidos[1]).arg(pedidos[2]));
}

TEST_F(FaturamentoCarregamentoCorridaTest, FuncaoEsperaARetiradaERecusaOPedidoRetirado)
{
    // the order run's function alone, without the run's lock of the loading: B took the order
    // out and has not committed; A's call waits on the order and then refuses it
    const QList<int> pedidos = carregamentoDeTres(95401);
    std::atomic<int> pidA{0};
    std::atomic<bool> pronta{false};
    QString resultadoA;
    auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    b->iniciarTransacao();
    RetirarPedidosCarregamento(95401, {pedidos[2]}, Empresa, Usuario, b.get());
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        pidA = pidConexao(conexao.get());
        TConsulta q(QStringLiteral("select nfcod, mensagem from f_realizar_faturamento(903, 900, :0, 0, localtimestamp, localtimestamp, "
                                   "0, 0, 0, 95401)"),
                    conexao.get());
        q.definirParametros(pedidos[2]);
        q.abrir();
        resultadoA = q.valor(0).toString() + QLatin1Char('|') + q.valor(1).toString();
    });
    const bool esperou = BancoTeste::aguardarBloqueio(pidA);
    b->confirmarTransacao();
    a.join();
    EXPECT_TRUE(esperou) << "A never met B's locks";
    EXPECT_EQ(resultadoA, QStringLiteral("0|Pedido %1 não está mais no carregamento 95401.").arg(pedidos[2]));
    EXPECT_EQ(notasTitulosMovimentos(pedidos), QStringLiteral("%1:0/0/0,%2:0/0/0,%3:0/0/0").arg(pedidos[0]).arg(pedidos[1]).arg(pedidos[2]));
}

} // namespace
