// Two stations at once over the same five products, each on its own connection: one saves
// orders through the order window's save, the other saves counter orders and invoices them at
// the cashier. Bounded by count, not by time; every try must end saved (no deadlock, no
// serialization failure, no give-up, no error), and the run's checks (support/CargaEstacoes.h)
// must hold afterwards.
#include "support/CargaEstacoes.h"

#include "framework/forms/AberturaJanelas.h"
#include "sales/orders/PedidoTeste.h"

#include <QThread>
#include <array>
#include <atomic>
#include <map>
#include <thread>

namespace {

constexpr int kEmpresaEstacoes = 38220;
constexpr int kOperacoesPorEstacao = 150;

// Company 38220 with the series of operation 38221 (kind "G", titles, moves stock), customer
// 38222, rep 38223, clerk 38224, cash charge type 38225 and plan 38226, products 38230..38234
// (packaging x1) with plenty of stock.
class ConcorrenciaEstacoesTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(kEmpresaEstacoes);
        PrepararClientePedido(38222, QStringLiteral("12345678000199"));
        ParceiroUsuarioLogado = 38224;
        ExecutarTodos({
            QStringLiteral("insert into par (parcod, pardes, parsit) values (38223, 'RCA ESTACOES', 'A'), (38224, 'BALCONISTA ESTACOES', 'A') "
                           "on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (38223) on conflict do nothing"),
            QStringLiteral("update cli set clilim = 100000000 where cliparcod = 38222"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est, opnftopnfcod, opnfsit) "
                           "values (38221, 'VENDA ESTACOES', 'S', 'G', 'G', 'S', 'N', 'VE', 'A') on conflict do nothing"),
            QStringLiteral("insert into lay (laycod, laydes) values (38221, 'NFE ESTACOES') on conflict do nothing"),
            QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) select 38220, 38221, 0, '1' "
                           "where not exists (select 1 from el where elempparcod = 38220 and ellaycod = 38221)"),
            QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (38220, 38221, 38221) on conflict do nothing"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax, tctipo) values "
                           "(38225, 'DINHEIRO', 'DH', 'S', 0, 0, 'DINHEIRO') on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values (38226, 'A VISTA', 0, 1, 'S', 'P') "
                           "on conflict do nothing"),
            QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (38220, 'SEM ICMS', 0, 5102, 5102) "
                           "on conflict do nothing"),
            QStringLiteral("insert into pro (procod, prodes, proncm) select g, 'PRODUTO ESTACOES ' || g, '10063021' from generate_series(38230, 38234) g "
                           "on conflict do nothing"),
            QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun, uvedispven) select g * 10 + 1, g, 'UNIDADE', 1, 'P', 'UN', 'S' "
                           "from generate_series(38230, 38234) g on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) "
                           "select 38220, g, 1000000, 'N', 38220, 38220 from generate_series(38230, 38234) g on conflict do nothing"),
        });
        DefinirAberturaGerenciadorImpressao([](const QString &, const QString &) {});
        m_mundo.empresa = kEmpresaEstacoes;
        m_mundo.cliente = 38222;
        m_mundo.rca = 38223;
        m_mundo.operacao = 38221;
        m_mundo.plano = 38226;
        m_mundo.cobranca = 38225;
        m_mundo.usuario = 38224;
        for (int p = 38230; p <= 38234; ++p) m_mundo.produtos.append({p, p * 10 + 1});
    }
    void TearDown() override { DefinirAberturaGerenciadorImpressao({}); }

    carga::TMundoCarga m_mundo;
};

// The five products in a station's own order, rotating: two stations meet on every row, in
// every order.
QList<carga::TLinhaCarga> Linhas(int estacao, int vez)
{
    QList<carga::TLinhaCarga> l;
    for (int k = 0; k < 5; ++k) l.append({(vez + (estacao ? 4 - k : k)) % 5, 1 + (vez + k) % 3});
    return l;
}

// The server's count of deadlocks it broke in this database (its statistics reach it a moment
// after the transaction).
long long DeadlocksDoServidor()
{
    QThread::msleep(1500);
    return SelecionarValor(QStringLiteral("select deadlocks from pg_stat_database where datname = current_database()")).toLongLong();
}

TEST_F(ConcorrenciaEstacoesTest, PedidosEBalcaoNosMesmosCincoProdutosSemDeadlock)
{
    const long long deadlocksAntes = DeadlocksDoServidor();
    const carga::TInicioCarga inicio = carga::MarcarInicioCarga(kEmpresaEstacoes);
    std::array<std::map<carga::Desfecho, int>, 2> desfechos;
    std::array<QStringList, 2> mensagens;
    auto estacao = [&](int e) {
        carga::TEstacaoCarga conexao(BancoTeste::novaConexao(QStringLiteral("estacao_%1").arg(e)));
        for (int vez = 0; vez < kOperacoesPorEstacao; ++vez) {
            QString mensagem;
            const carga::Desfecho d = carga::Classificar(
                [&] {
                    if (e == 0) carga::GravarPedidoCarga(m_mundo, Linhas(e, vez));
                    else if (carga::GravarEFaturarBalcaoCarga(m_mundo, Linhas(e, vez)).notaFiscal <= 0) throw Excecao(QStringLiteral("sem nota"));
                },
                &mensagem);
            ++desfechos[size_t(e)][d];
            if (d != carga::Desfecho::Feito && mensagens[size_t(e)].size() < 5) mensagens[size_t(e)] << mensagem;
        }
    };
    std::thread pedidos(estacao, 0), balcao(estacao, 1);
    pedidos.join();
    balcao.join();
    for (int e : {0, 1}) {
        SCOPED_TRACE(e == 0 ? "pedidos" : "balcão");
        EXPECT_EQ(desfechos[size_t(e)][carga::Desfecho::Feito], kOperacoesPorEstacao) << mensagens[size_t(e)].join(QStringLiteral(" | ")).toStdString();
        for (const carga::Desfecho d : {carga::Desfecho::Deadlock, carga::Desfecho::Serializacao, carga::Desfecho::Desistencia, carga::Desfecho::Erro,
                                        carga::Desfecho::Recusa})
            EXPECT_EQ(desfechos[size_t(e)][d], 0) << carga::NomeDesfecho(d);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcod > :0 and nfempparcod = :1"), QVariantList{inicio.nota, kEmpresaEstacoes}),
              kOperacoesPorEstacao);
    for (const carga::TVerificacaoCarga &v : carga::VerificarCarga(inicio)) EXPECT_EQ(v.falhas, 0) << v.nome.toStdString();
    // not one deadlock met, not even one the runner hid by trying again
    EXPECT_EQ(DeadlocksDoServidor() - deadlocksAntes, 0);
}

// A product kept by batch without the batches for it: the cashier reads the counter's words for
// missing stock, not the server's, and nothing is invoiced; the order stays at the cash desk.
TEST_F(ConcorrenciaEstacoesTest, LoteInsuficienteNoCaixaEhEstoqueInsuficiente)
{
    ExecutarComando(QStringLiteral("update est set estusacontrolelote = 'S' where estempparcod = 38220 and estprocod = 38234"));
    const int notas = Contar(QStringLiteral("select count(*) from nf where nfempparcod = 38220"));
    QString mensagem;
    try {
        carga::GravarEFaturarBalcaoCarga(m_mundo, {{4, 2}});
        ADD_FAILURE() << "invoiced without batches";
    } catch (const ErroCaixaBalcao &e) {
        mensagem = e.mensagem();
    }
    ExecutarComando(QStringLiteral("update est set estusacontrolelote = 'N' where estempparcod = 38220 and estprocod = 38234"));
    EXPECT_EQ(mensagem, QStringLiteral("Erro no faturamento: Estoque insuficiente!"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 38220")), notas);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvempparcod = 38220 order by pvcod desc limit 1"))).trimmed(),
              QStringLiteral("MP"));
    EXPECT_FALSE(BancoTeste::principal()->emTransacao());
}

// The cashier's invoice draws its number before it takes its stock rows: while another writer
// of the same series holds it, the invoice waits holding none of its products' rows, so the
// other stations' saves of those products go on. When the series comes free the invoice is
// made, with the number the other writer gave back.
TEST_F(ConcorrenciaEstacoesTest, NotaEsperaASerieSemPrenderOEstoque)
{
    auto serie = BancoTeste::novaConexao(QStringLiteral("estacao_serie"));
    serie->iniciarTransacao();
    {
        TConsulta q(QStringLiteral("select numero from f_seqnf(38220, 38221)"), serie.get());
        q.abrir();
    }
    std::atomic<int> pidCaixa{0};
    ResultadoFaturamentoCaixa nota;
    QString erro;
    std::thread caixa([&] {
        carga::TEstacaoCarga conexao(BancoTeste::novaConexao(QStringLiteral("estacao_caixa")));
        pidCaixa = ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")));
        try {
            nota = carga::GravarEFaturarBalcaoCarga(m_mundo, {{0, 2}, {1, 3}});
        } catch (const Excecao &e) {
            erro = e.mensagem();
        }
    });
    ASSERT_TRUE(BancoTeste::aguardarBloqueio(pidCaixa));
    // the invoice waits for the series: its products' rows are free to another station
    auto outra = BancoTeste::novaConexao(QStringLiteral("estacao_outra"));
    outra->iniciarTransacao();
    TConsulta linhas(QStringLiteral("select count(*) from (select 1 from est where estempparcod = 38220 and estprocod in (38230, 38231) "
                                    "order by estprocod for update nowait) x"),
                     outra.get());
    EXPECT_NO_THROW(linhas.abrir());
    outra->cancelarTransacao();
    serie->cancelarTransacao();
    caixa.join();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_GT(nota.notaFiscal, 0);
    EXPECT_EQ(nota.numero, Contar(QStringLiteral("select elseq from el where elempparcod = 38220 and ellaycod = 38221")));
}

} // namespace
