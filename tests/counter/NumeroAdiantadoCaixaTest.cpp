// The cashier's invoice number drawn ahead of the invoice, in a statement of its own: the
// series' counter row is not held by the invoice, every number ends on one invoice, and a
// number whose invoice was refused or failed, or that a session left when it ended, is the
// next one handed out, so the series has no gap.
#include "FaturamentoCaixaFixture.h"
#include "framework/db/Consulta.h"

#include <QThread>
#include <atomic>
#include <thread>

namespace {

using NumeroAdiantadoCaixaTest = FaturamentoCaixaFixture;

int Sequencia()
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select elseq from el where elempparcod = 7850 and ellaycod = 7860")));
}

// The invoice made of a counter order at the cash desk, or the cashier's message.
QString Faturar(int pedido, ResultadoFaturamentoCaixa &r)
{
    TPedidoCaixa p;
    p.pedido = pedido;
    p.empresa = 7850;
    try {
        r = FaturarPedidoNoServidor(p);
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return {};
}

// A table of invoices that do not happen: the number drawn for each is given back and the
// next invoice of the series takes it; the series' counter moved once.
TEST_F(NumeroAdiantadoCaixaTest, NumeroDaNotaQueNaoSaiVaiParaAProxima)
{
    const struct {
        const char *caso;
        const char *status;   // of the order the cashier tries
        bool semLotes;        // its product kept by batch, without batches
        const char *mensagem;
    } casos[] = {
        {"pedido fora do caixa", "AA", false, "não está mais disponível para faturamento"},
        {"produto por lote sem lotes", "MP", true, "Estoque insuficiente!"},
    };
    for (const auto &c : casos) {
        const int antes = Sequencia();
        ExecutarComando(QStringLiteral("update est set estusacontrolelote = :0 where estempparcod = 7850 and estprocod = 7950"),
                        QString::fromLatin1(c.semLotes ? "S" : "N"));
        const int recusado = Pedido(c.status, 7950, 1);
        ResultadoFaturamentoCaixa r;
        const QString erro = Faturar(recusado, r);
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.mensagem))) << c.caso << ": " << erro.toStdString();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = :0"), recusado), 0) << c.caso;
        // drawn and given back
        EXPECT_EQ(Sequencia(), antes + 1) << c.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from el_reserva where elrempparcod = 7850 and elrnum = :0 and elrpid is null"), antes + 1), 1)
            << c.caso;

        ExecutarComando(QStringLiteral("update est set estusacontrolelote = 'N' where estempparcod = 7850 and estprocod = 7950"));
        ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvcod = :0"), recusado);
        const int feito = Pedido("MP", 7950, 1);
        const QString erroFeito = Faturar(feito, r);
        ASSERT_TRUE(erroFeito.isEmpty()) << c.caso << ": " << erroFeito.toStdString();
        EXPECT_EQ(r.numero, antes + 1) << c.caso;
        EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select nfnum from nf where nfcod = :0"), r.notaFiscal)), antes + 1) << c.caso;
        EXPECT_EQ(Sequencia(), antes + 1) << c.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from el_reserva where elrempparcod = 7850")), 0) << c.caso;
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from (select nfnum from nf where nfempparcod = 7850 group by nfnum, nfserie having count(*) > 1) d")),
              0);
}

// Numbers drawn by other sessions: one still open keeps its number (this invoice takes the
// next), one that ended leaves its number to the next invoice.
TEST_F(NumeroAdiantadoCaixaTest, NumeroDeOutraSessaoSoQuandoElaTermina)
{
    const int antes = Sequencia();
    auto viva = BancoTeste::novaConexao(QStringLiteral("sessao_viva"));
    TConsulta tiraViva(QStringLiteral("select numero from f_reservar_numero_nf(7850, 7860)"), viva.get());
    tiraViva.abrir();
    EXPECT_EQ(tiraViva.inteiro(QStringLiteral("numero")), antes + 1);
    int pidEncerrada = 0;
    {
        auto encerrada = BancoTeste::novaConexao(QStringLiteral("sessao_encerrada"));
        TConsulta tira(QStringLiteral("select numero, pg_backend_pid() as pid from f_reservar_numero_nf(7850, 7860)"), encerrada.get());
        tira.abrir();
        EXPECT_EQ(tira.inteiro(QStringLiteral("numero")), antes + 2);
        pidEncerrada = tira.inteiro(QStringLiteral("pid"));
    }
    // the server's process of the ended session goes a moment after its connection
    for (int i = 0; i < 100 && Contar(QStringLiteral("select count(*) from pg_stat_activity where pid = :0"), pidEncerrada) > 0; ++i)
        QThread::msleep(20);

    ResultadoFaturamentoCaixa r;
    const QString erro = Faturar(Pedido("MP", 7950, 1), r);
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(r.numero, antes + 2);
    const QString erro2 = Faturar(Pedido("MP", 7950, 1), r);
    ASSERT_TRUE(erro2.isEmpty()) << erro2.toStdString();
    EXPECT_EQ(r.numero, antes + 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from el_reserva where elrempparcod = 7850 and elrnum = :0"), antes + 1), 1);
}

// A session's number on its draw: the row of el_reserva that names this session.
bool NumeroDaSessao(TBancoDados *c, int numero)
{
    return ValorInteiro(SelecionarValorEm(c, QStringLiteral("select count(*) from el_reserva where elrempparcod = 7850 and elrlaycod = 7860 "
                                                             "and elrnum = :0 and elrpid = pg_backend_pid()"),
                                          numero))
        == 1;
}

int Tirar(TBancoDados *c)
{
    return ValorInteiro(SelecionarValorEm(c, QStringLiteral("select numero from f_reservar_numero_nf(7850, 7860)")));
}

// Sessions drawing and freeing numbers of one series as fast as they can, each checking after
// every draw that the row names it: a number another session freed and drew again while this
// draw was reading the list stays that session's.
TEST_F(NumeroAdiantadoCaixaTest, NumeroTiradoEhSoDeUmaSessaoViva)
{
    constexpr int kSessoes = 4, kVoltas = 250;
    std::atomic<int> alheios{0}, falhas{0};
    std::vector<std::thread> sessoes;
    for (int s = 0; s < kSessoes; ++s)
        sessoes.emplace_back([&, s] {
            try {
                auto c = BancoTeste::novaConexao(QStringLiteral("sessao_%1").arg(s));
                for (int v = 0; v < kVoltas; ++v) {
                    const int n = Tirar(c.get());
                    if (!NumeroDaSessao(c.get(), n)) ++alheios;
                    SelecionarValorEm(c.get(), QStringLiteral("select f_liberar_numero_nf(7850, 7860, :0)"), n);
                }
            } catch (const std::exception &) {
                ++falhas;
            }
        });
    for (auto &t : sessoes) t.join();
    EXPECT_EQ(falhas.load(), 0);
    EXPECT_EQ(alheios.load(), 0) << "draws that found their number another session's";
    // every number the series handed out is there to be drawn again, freed: none lost
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from el_reserva where elrempparcod = 7850 and elrlaycod = 7860 and elrpid is null "
                                    "and elrnum between 301 and :0"),
                     Sequencia()),
              Sequencia() - 300);
}

// The step of the draw that takes a number of its list, run with a list read before another
// session freed and took the number again (and committed): the row names that session, alive,
// and the number stays its own; free again, or its session gone, the number is taken.
TEST_F(NumeroAdiantadoCaixaTest, NumeroTomadoDeNovoDuranteOutraTiradaFicaComQuemTomou)
{
    auto primeira = BancoTeste::novaConexao(QStringLiteral("sessao_primeira"));
    auto terceira = BancoTeste::novaConexao(QStringLiteral("sessao_terceira"));
    const int n = Tirar(primeira.get());
    SelecionarValorEm(primeira.get(), QStringLiteral("select f_liberar_numero_nf(7850, 7860, :0)"), n);
    const QString tomar = QStringLiteral("select f_tomar_numero_nf(7850, 7860, :0, (select backend_start from pg_stat_activity where pid = pg_backend_pid()))");
    int pidSegunda = 0;
    {
        auto segunda = BancoTeste::novaConexao(QStringLiteral("sessao_segunda"));
        // the third's list said "free"; the second drew it again meanwhile
        ASSERT_EQ(Tirar(segunda.get()), n);
        pidSegunda = ValorInteiro(SelecionarValorEm(segunda.get(), QStringLiteral("select pg_backend_pid()")));
        EXPECT_FALSE(SelecionarValorEm(terceira.get(), tomar, n).toBool());
        EXPECT_TRUE(NumeroDaSessao(segunda.get(), n));
        // a number whose row another draw holds is skipped, not waited for
        segunda->iniciarTransacao();
        SelecionarValorEm(segunda.get(), QStringLiteral("select f_liberar_numero_nf(7850, 7860, :0)"), n);
        EXPECT_FALSE(SelecionarValorEm(terceira.get(), tomar, n).toBool());
        segunda->cancelarTransacao();
    }
    for (int i = 0; i < 100 && Contar(QStringLiteral("select count(*) from pg_stat_activity where pid = :0"), pidSegunda) > 0; ++i) QThread::msleep(20);
    // its session ended: the number goes to the third
    EXPECT_TRUE(SelecionarValorEm(terceira.get(), tomar, n).toBool());
    EXPECT_TRUE(NumeroDaSessao(terceira.get(), n));
}

// The invoice of a number no longer this session's: the cashier reads the counter's words, not
// the server's, nothing is invoiced and the order stays at the cash desk, to be invoiced again.
TEST_F(NumeroAdiantadoCaixaTest, NumeroQueNaoEhDaSessaoDaUmaFraseEPodeTentarDeNovo)
{
    const int pedido = Pedido("MP", 7950, 1);
    auto outra = BancoTeste::novaConexao(QStringLiteral("sessao_outra"));
    const int n = Tirar(outra.get());
    QString erro;
    try {
        SelecionarValor(QStringLiteral("select nfcod from f_faturar_pedido_caixa(:0, 7850, :1, :2)"), {7859, pedido, n});
    } catch (const ErroBanco &e) {
        erro = e.sqlstate();
    }
    EXPECT_EQ(erro, QStringLiteral("ZV202"));
    EXPECT_TRUE(NumeroDaSessao(outra.get(), n));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = :0"), pedido), 0);
    ResultadoFaturamentoCaixa r;
    EXPECT_EQ(Faturar(pedido, r), QString());
    EXPECT_GT(r.notaFiscal, 0);
    EXPECT_NE(r.numero, n);
}

} // namespace
