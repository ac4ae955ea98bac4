// Order saves among other stations' work. Two stations saving orders of one customer or one
// representative at once: the first saves and holds its transaction open (as a save between
// its last statement and its commit); the second's save, under a short lock timeout, must go
// through: nothing of the customer nor of the representative is held by a save. Only orders
// that move the representative's flexible balance take turns on it, and the second then waits
// a bounded time and reads the system's sentence. And what a save reads does not grow with the
// open orders of its products.
#include "support/CargaEstacoes.h"

#include "framework/forms/AberturaJanelas.h"
#include "sales/orders/PedidoTeste.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <thread>

namespace {

constexpr int kEmpresa = 38500;
constexpr int kClientes[] = {38501, 38502};
constexpr int kRcas[] = {38503, 38504};

// Company 38500 with the series of operation 38505 (kind "G", moves stock), customers 38501 and
// 38502 (already under the automatic block, as after their first order), reps 38503 and 38504,
// clerk 38506, cash charge type 38507 and plan 38508, products 38510..38514 with plenty of
// stock.
class GravacaoEstacoesTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(kEmpresa);
        for (int c : kClientes) PrepararClientePedido(c, QStringLiteral("12345678000199"));
        ParceiroUsuarioLogado = 38506;
        ExecutarTodos({
            QStringLiteral("insert into par (parcod, pardes, parsit) values (38503, 'RCA UM', 'A'), (38504, 'RCA DOIS', 'A'), "
                           "(38506, 'BALCONISTA', 'A') on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (38503), (38504) on conflict do nothing"),
            QStringLiteral("update cli set clilim = 100000000, clibloqauto = 'S' where cliparcod in (38501, 38502)"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est, opnftopnfcod, opnfsit) "
                           "values (38505, 'VENDA', 'S', 'G', 'G', 'S', 'N', 'VE', 'A') on conflict do nothing"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax, tctipo) values "
                           "(38507, 'DINHEIRO', 'DH', 'S', 0, 0, 'DINHEIRO') on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values (38508, 'A VISTA', 0, 1, 'S', 'P') "
                           "on conflict do nothing"),
            QStringLiteral("insert into pro (procod, prodes, proncm) select g, 'PRODUTO ' || g, '10063021' from generate_series(38510, 38514) g "
                           "on conflict do nothing"),
            QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun, uvedispven) select g * 10 + 1, g, 'UNIDADE', 1, 'P', 'UN', 'S' "
                           "from generate_series(38510, 38514) g on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote) "
                           "select 38500, g, 1000000, 'N' from generate_series(38510, 38514) g on conflict do nothing"),
        });
        DefinirAberturaGerenciadorImpressao([](const QString &, const QString &) {});
        for (int p = 38510; p <= 38514; ++p) m_mundo.produtos.append({p, p * 10 + 1});
        m_mundo.empresa = kEmpresa;
        m_mundo.operacao = 38505;
        m_mundo.plano = 38508;
        m_mundo.cobranca = 38507;
        m_mundo.usuario = 38506;
    }
    void TearDown() override { DefinirAberturaGerenciadorImpressao({}); }

    carga::TMundoCarga Mundo(int cliente, int rca) const
    {
        carga::TMundoCarga m = m_mundo;
        m.cliente = cliente;
        m.rca = rca;
        return m;
    }

    carga::TMundoCarga m_mundo;
};

// One station's save: an order of the order window, or a counter order handed to the cash desk
// (not invoiced).
enum class Janela { Pedido, Balcao };

void Salvar(Janela j, const carga::TMundoCarga &m, const QList<carga::TLinhaCarga> &linhas)
{
    if (j == Janela::Pedido) {
        carga::GravarPedidoCarga(m, linhas);
        return;
    }
    carga::GravarBalcaoCarga(m, linhas);
}

// The first station: its save inside a transaction it keeps open until `soltar`, then rolled
// back. `salvo` once the save is done (or `erro` when it failed).
void PrimeiraEstacao(Janela j, const carga::TMundoCarga &m, const QList<carga::TLinhaCarga> &linhas, std::atomic<bool> &salvo,
                     std::atomic<bool> &soltar, QString &erro)
{
    carga::TEstacaoCarga estacao(BancoTeste::novaConexao(QStringLiteral("primeira_estacao")));
    try {
        estacao.banco()->iniciarTransacao();
        Salvar(j, m, linhas);
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    salvo = true;
    while (!soltar) QThread::msleep(5);
    if (estacao.banco()->emTransacao()) estacao.banco()->cancelarTransacao();
}

TEST_F(GravacaoEstacoesTest, SegundaGravacaoNaoEsperaPeloClienteNemPeloRCA)
{
    const struct {
        const char *caso;
        Janela primeira, segunda;
        int clientes[2], rcas[2];   // of the first and the second order
    } casos[] = {
        {"pedidos do mesmo cliente e do mesmo RCA", Janela::Pedido, Janela::Pedido, {38501, 38501}, {38503, 38503}},
        {"pedidos do mesmo cliente, RCAs diferentes", Janela::Pedido, Janela::Pedido, {38501, 38501}, {38503, 38504}},
        {"pedidos do mesmo RCA, clientes diferentes", Janela::Pedido, Janela::Pedido, {38501, 38502}, {38503, 38503}},
        {"balcão e depois pedido, mesmo cliente e RCA", Janela::Balcao, Janela::Pedido, {38501, 38501}, {38503, 38503}},
        {"pedido e depois balcão, mesmo cliente e RCA", Janela::Pedido, Janela::Balcao, {38501, 38501}, {38503, 38503}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        std::atomic<bool> salvo{false}, soltar{false};
        QString erroPrimeira;
        // different products: only what the customer and the rep share is put to the test
        std::thread primeira(PrimeiraEstacao, c.primeira, Mundo(c.clientes[0], c.rcas[0]), QList<carga::TLinhaCarga>{{0, 2}, {1, 1}}, std::ref(salvo),
                             std::ref(soltar), std::ref(erroPrimeira));
        while (!salvo) QThread::msleep(5);
        QString erroSegunda;
        {
            carga::TEstacaoCarga segunda(BancoTeste::novaConexao(QStringLiteral("segunda_estacao")));
            ExecutarComando(QStringLiteral("set lock_timeout = '500ms'"));
            try {
                Salvar(c.segunda, Mundo(c.clientes[1], c.rcas[1]), {{3, 1}, {4, 2}});
            } catch (const std::exception &e) {
                erroSegunda = QString::fromUtf8(e.what());
            }
        }
        soltar = true;
        primeira.join();
        EXPECT_TRUE(erroPrimeira.isEmpty()) << erroPrimeira.toStdString();
        EXPECT_TRUE(erroSegunda.isEmpty()) << erroSegunda.toStdString();
    }
    // the customers stay under the automatic block
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod in (38501, 38502) and clibloqauto = 'S'")), 2);
}

// Two orders of one representative that both move his flexible balance (lines sold below the
// table price, the rep and the customer in the debit/credit scheme) take turns on it: while the
// first holds it, the second waits a bounded time and reads the system's sentence, nothing
// written; once the first ends, the second saves.
TEST_F(GravacaoEstacoesTest, SaldoFlexivelSoParaQuemOMove)
{
    ExecutarTodos({QStringLiteral("update rca set rcausadebcred = 'S', rcadclimite = 1000 where rcaparcod = 38503"),
                   QStringLiteral("update cli set clicalcdebcred = 'S' where cliparcod = 38501")});
    carga::TMundoCarga m = Mundo(38501, 38503);
    // the order window's lines with a table price above the sale price
    const auto pedidoComDesconto = [&m] {
        const int pedido = NovoPedido(m.empresa, QStringLiteral("TL"), m.usuario);
        ExecutarComando(QStringLiteral("update pv set pvcliparcod = :1, pvrcaparcod = :2, pvopnfcod = :3, pvplpgcod = :4, pvtccod = :5 where pvcod = :0"),
                        {pedido, m.cliente, m.rca, m.operacao, m.plano, m.cobranca});
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                       "pviuvemult, pvivltab, pvivlven, pvivltotal) values (:0, :1, 38510, 385101, 1, 2, 2, 2, 1, 10, 9, 0)"),
                        {pedido, m.empresa});
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
        return pedido;
    };
    const auto gravar = [&m](int pedido) {
        TCabecalhoPedido c = CarregarCabecalhoPedido(pedido, m.empresa);
        const TCabecalhoPedido lido = c;
        c.status = QStringLiteral("AA");
        GravarPedido(c, lido, lido.status, {}, m.usuario, [](const QString &) { return false; });
    };
    const int segundo = pedidoComDesconto();
    std::atomic<bool> salvo{false}, soltar{false};
    QString erroPrimeira;
    std::thread primeira([&] {
        carga::TEstacaoCarga estacao(BancoTeste::novaConexao(QStringLiteral("primeira_estacao")));
        try {
            estacao.banco()->iniciarTransacao();
            gravar(pedidoComDesconto());
        } catch (const std::exception &e) {
            erroPrimeira = QString::fromUtf8(e.what());
        }
        salvo = true;
        while (!soltar) QThread::msleep(5);
        if (estacao.banco()->emTransacao()) estacao.banco()->cancelarTransacao();
    });
    while (!salvo) QThread::msleep(5);
    QString erro;
    QElapsedTimer espera;
    {
        carga::TEstacaoCarga estacao(BancoTeste::novaConexao(QStringLiteral("segunda_estacao")));
        ExecutarComando(QStringLiteral("set lock_timeout = '300ms'"));
        espera.start();
        try {
            gravar(segundo);
        } catch (const ErroGravacaoPedido &e) {
            erro = e.mensagem();
        }
    }
    const qint64 esperou = espera.elapsed();
    soltar = true;
    primeira.join();
    EXPECT_TRUE(erroPrimeira.isEmpty()) << erroPrimeira.toStdString();
    EXPECT_EQ(erro, kMensagemSaldoFlexivelOcupado);
    EXPECT_LT(esperou, 4000) << "the wait was not bounded by the session's lock timeout";
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit from pv where pvcod = :0"), segundo)), QStringLiteral("DIGITANDO"));
    // the first one gone, the second saves
    EXPECT_NO_THROW(gravar(segundo));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), segundo)), QStringLiteral("AA"));
}

// Rows the server has read so far in this session's transaction (every table, sequential and
// index fetches).
long long LinhasLidasNaTransacao()
{
    return SelecionarValor(QStringLiteral("select coalesce(sum(seq_tup_read + coalesce(idx_tup_fetch, 0)), 0)::bigint from pg_stat_xact_user_tables"))
        .toLongLong();
}

// An order of three lines over two products saved through the order window's save, on a
// station of its own (its statements planned against the tables as they are now) and in a
// transaction of the test's own: the rows it read.
long long LinhasLidasPelaGravacao(const carga::TMundoCarga &m, int primeiro)
{
    carga::TEstacaoCarga estacao(BancoTeste::novaConexao(QStringLiteral("estacao_medida")));
    estacao.banco()->iniciarTransacao();
    const long long antes = LinhasLidasNaTransacao();
    carga::GravarPedidoCarga(m, {{primeiro, 2}, {primeiro + 1, 1}, {primeiro, 1}});
    const long long lidas = LinhasLidasNaTransacao() - antes;
    estacao.banco()->confirmarTransacao();
    return lidas;
}

// A save's cost with 5 000 open order lines on its products against its cost, over the same
// tables, for products without any, counted in rows the server read: the lines were counted in the reserved stock by the
// cashier's invoices, whose stock rows stay held all along (so the company's recompute after
// each save never gets to them), as on a busy day. The save before the measured one folds what
// the lines left; the measured one reads as much as a save of products without open orders.
TEST_F(GravacaoEstacoesTest, GravacaoNaoCresceComOsPedidosAbertosDosProdutos)
{
    carga::TMundoCarga m = Mundo(38501, 38503);
    ExecutarComando(QStringLiteral("select f_tratar_reserva(38500)"));
    auto caixa = BancoTeste::novaConexao(QStringLiteral("caixa_ocupado"));
    const auto prenderEstoque = [&caixa] {
        caixa->iniciarTransacao();
        SelecionarValorEm(caixa.get(), QStringLiteral("select count(*) from (select 1 from est where estempparcod = 38500 order by estprocod for update) x"));
    };
    prenderEstoque();

    // 50 approved orders of 100 lines each over products 38512 and 38513
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvopnfcod, pvvltotal, pvbloq) "
                                   "select g, g, 38500, 38502, 'AA', 'APROVADO', 38505, 0, 'N' from generate_series(3850001, 3850050) g"));
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
                                   "select p, 38500, 38512 + s % 2, (38512 + s % 2) * 10 + 1, s, 1, 1, 1, 10 "
                                   "from generate_series(3850001, 3850050) p cross join generate_series(1, 100) s"));
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvempparcod = 38500 and pviprocod in (38512, 38513)")), 5000);
    // the company's other products, each in an open order too (the server plans the kept rows'
    // reads for a catalogue, not for five products)
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select 38500, g, 100 from generate_series(38600, 38899) g"));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvopnfcod, pvvltotal, pvbloq) "
                                   "values (3850051, 3850051, 38500, 38502, 'AA', 'APROVADO', 38505, 0, 'N')"));
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
                                   "select 3850051, 38500, g, 1, g - 38599, 1, 1, 1, 10 from generate_series(38600, 38899) g"));
    ExecutarComando(QStringLiteral("select f_tratar_reserva(38500)"));
    // the server's statistics of the tables as the day has them (the autovacuum's analyze)
    ExecutarComando(QStringLiteral("analyze pv, pvi, est, est_servido_pedido, est_reserva_pendente"));
    // the cashier's invoices count them in the reserved stock under the rows they hold
    SelecionarValorEm(caixa.get(), QStringLiteral("select f_reservar_diferenca_antes(38500, '{38512,38513}')"));
    ASSERT_TRUE(SelecionarValorEm(caixa.get(), QStringLiteral("select f_reservar_diferenca(38500, '{38512,38513}')")).toBool());
    caixa->confirmarTransacao();
    prenderEstoque();

    // the same tables, a save of products without open orders, then of the two with them
    LinhasLidasPelaGravacao(m, 0);
    const long long semAbertos = LinhasLidasPelaGravacao(m, 0);
    LinhasLidasPelaGravacao(m, 2);
    const long long comAbertos = LinhasLidasPelaGravacao(m, 2);
    caixa->cancelarTransacao();
    EXPECT_LE(comAbertos * 10, semAbertos * 13) << "com 5 000 linhas abertas: " << comAbertos << " linhas lidas; sem: " << semAbertos;
    // the reserved stock stays what the lines say
    ExecutarComando(QStringLiteral("select f_tratar_reserva(38500)"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est e where e.estempparcod = 38500 and e.estqtderes <> "
                                    "(select coalesce(sum(i.pviqtdeate * i.pviuvemult), 0) from pvi i join pv p on p.pvcod = i.pvipvcod "
                                    " where i.pvipvempparcod = 38500 and i.pviprocod = e.estprocod and f_reserva_pedido_reserva(p.pvsta, p.pvopnfcod))")),
              0);
}

} // namespace
