/*
 * Invoices a whole loading through TServicoFaturamento and checks that its orders succeed or fail
 * together. Each test creates a loading and its orders, spoils some of them where a failure is
 * wanted, calls faturar and then reads the result, the database and the calls that the NF-e
 * program left behind. Two kinds of failure are kept apart: a refusal sets recusado and fills the
 * log, while a failure during invoicing fills erro. In both cases no invoice may remain.
 */
#include "FaturamentoTeste.h"

#include "framework/db/ConsultasSQL.h"

namespace {

class FaturamentoCarregamentoTest : public BaseFaturamento {
protected:
    TResultadoFaturamento faturar(int carregamento, TDadosFaturamento d = Dados())
    {
        // Zero means that the test did not choose a carrier and gets 903. A test that wants none
        // passes -1, which goes through unchanged.
        if (d.transportadora == 0) d.transportadora = 903;
        TServicoFaturamento s;
        s.programaNFe = programaNFe();
        // The question is recorded and answered with no, so a run that asks something goes on as
        // if the user had declined.
        s.perguntar = [&](const QString &pergunta) {
            perguntas << pergunta;
            return false;
        };
        // Looks for a call of the NF-e program at each log message and keeps a true once seen. A
        // start before the end of the run would show here.
        s.aoRegistrar = [&](const QString &) { iniciadoDurante = iniciadoDurante || !chamadasNFe().isEmpty(); };
        return s.FaturarCarregamento(carregamento, d);
    }
    QStringList perguntas;
    bool iniciadoDurante = false;
};

TEST_F(FaturamentoCarregamentoTest, UmPedidoRecusadoRecusaOCarregamentoInteiro)
{
    instalarProgramaNFe();
    CriarCarregamento(95001);
    CriarPedido(91001, 901, Empresa, Carteira, 95001);
    CriarPedido(91002, 902, Empresa, Carteira, 95001);
    CriarPedido(91003, 904, Empresa, Carteira, 95001);
    ExecutarComando(QStringLiteral("update pv set pvsit = 'BLOQUEADO' where pvcod = 91002"));
    ExecutarComando(QStringLiteral("update cli set clibloq = 'S' where cliparcod = 904"));

    const TResultadoFaturamento r = faturar(95001);
    EXPECT_TRUE(r.recusado);
    EXPECT_TRUE(r.erro.isEmpty());
    // Both bad orders are reported in one pass, not just the first, and the good order 91001 is
    // not mentioned.
    EXPECT_EQ(r.log, (QStringList{QStringLiteral("Pedido 91002 não está aprovado."),
                                  QStringLiteral("Pedido 91003: o cliente 904 - CLIENTE TRES está bloqueado.")}));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = 95001"))), QStringLiteral("MT"));
    // nothing to issue: the program is not started
    QTest::qWait(100);
    // The wait above gives a program started by mistake the time to record its call; without it an
    // empty list would prove little.
    EXPECT_TRUE(chamadasNFe().isEmpty());
}

TEST_F(FaturamentoCarregamentoTest, PedidosDeDuasEmpresasCadaUmNaSuaEOCarregamentoFatura)
{
    instalarProgramaNFe();
    // The second company's series stands at 500, so its first invoice is 501 while the first
    // company goes on to 101.
    PrepararEmpresa(Empresa2, 500);
    CriarCarregamento(95001);
    CriarPedido(91001, 901, Empresa, Carteira, 95001);
    CriarPedido(91002, 902, Empresa2, Carteira, 95001);

    const TResultadoFaturamento r = faturar(95001);
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    EXPECT_TRUE(r.confirmado);
    EXPECT_EQ(r.log, (QStringList{QStringLiteral("Nota Fiscal: 101 - Pedido 91001 faturado. Valor: 132,40"),
                                  QStringLiteral("Nota Fiscal: 501 - Pedido 91002 faturado. Valor: 132,40")}));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfempparcod || ':' || nfnum || ':' || nfcarcod, ',' order by nfnum) from nf"))),
              QStringLiteral("900:101:95001,910:501:95001"));
    // each company's stock and batches
    EXPECT_EQ(Contar(QStringLiteral("select estqtde from est where estempparcod = 910 and estprocod = 9001")), 980);
    EXPECT_EQ(Contar(QStringLiteral("select estqtde from est where estempparcod = 900 and estprocod = 9001")), 980);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = 910")), 1);
    // the loading is invoiced, with one open "FT" history row
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = 95001"))), QStringLiteral("FT"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(carscarsta, ',') from cars where carscarcod = 95001 and carsdhf is null"))),
              QStringLiteral("FT"));
    // The program is started in the background, so its call is awaited; the flag checked next
    // tells that it did not come while the log was being written.
    ASSERT_TRUE(EsperarChamadasPasta(pasta.path(), 1));
    EXPECT_FALSE(iniciadoDurante);
}

TEST_F(FaturamentoCarregamentoTest, FalhaNoTerceiroPedidoNaoDeixaNotaNemIniciaNFe)
{
    instalarProgramaNFe();
    CriarCarregamento(95001);
    CriarPedido(91001, 901, Empresa, Carteira, 95001);
    CriarPedido(91002, 902, Empresa, Carteira, 95001);
    CriarPedido(91003, 904, Empresa, Carteira, 95001);
    // Spoils the third order alone. The error must name 91003, and the zero counts below show that
    // the work on the first two is undone with it.
    ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 200, pviqtdeatecar = 200 where pvipvcod = 91003 and pviprocod = 9001"));

    const TResultadoFaturamento r = faturar(95001);
    EXPECT_FALSE(r.confirmado);
    EXPECT_TRUE(r.erro.startsWith(QStringLiteral("Erro no Faturamento do Pedido: 91003 - "))) << r.erro.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars")), 0);
    QTest::qWait(100);
    EXPECT_TRUE(chamadasNFe().isEmpty());
}

TEST_F(FaturamentoCarregamentoTest, SemTransportadoraPerguntaEFalhaNoNao)
{
    CriarCarregamento(95001);
    CriarPedido(91001, 901, Empresa, Carteira, 95001);
    TDadosFaturamento d = Dados();
    // The helper replaces 0 by a carrier, so -1 is the value that reaches the question; its answer
    // of no then becomes the error.
    d.transportadora = -1;
    const TResultadoFaturamento r = faturar(95001, d);
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Esse faturamento não tem uma transportadora, deseja continuar mesmo assim?")});
    EXPECT_EQ(r.erro, QStringLiteral("Informe a transportadora para continuar."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
}

} // namespace
