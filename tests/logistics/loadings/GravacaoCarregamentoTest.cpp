// The save of a new loading from orders: one transaction, conditional attaches (an order
// never enters two loadings, a refusal writes nothing), the setting "F", the loading by
// order selection, the capacity questions and the driver rules.
#include "logistics/MontagemTeste.h"

#include "framework/core/Excecao.h"
#include "logistics/loadings/CapacidadeCarregamento.h"
#include "logistics/loadings/GravacaoCarregamento.h"
#include "logistics/loadings/ModeloMotorista.h"

#include <atomic>
#include <barrier>
#include <thread>

namespace {

// Saves loadings through TGravacaoCarregamento and reads car, pv and nf back to see what was
// written. The tests seed orders, build a request with dados and call gravar; a refusal arrives as
// an exception, either with the codes of the unavailable orders or with a message for the user.
// Counting loadings before and after shows that a refused save left nothing behind. The capacity
// rules at the end are plain functions and need no database.
class GravacaoCarregamentoTest : public MontagemTeste {
protected:
    // Gives a request with company, user, vehicle and driver filled in, so a test that expects a
    // refusal changes just the field or order it is about.
    TDadosCarregamento dados(QList<int> pedidos, TOrigemCarregamento origem = TOrigemCarregamento::Montagem) const
    {
        TDadosCarregamento d;
        d.origem = origem;
        d.empresa = Empresa1;
        d.usuario = Usuario;
        d.veiculo = Veiculo;
        d.motorista = Motorista;
        d.pedidos = std::move(pedidos);
        return d;
    }
    // Returns the text of the Excecao thrown by f, or an empty string when nothing was thrown, so
    // comparing with a real message also fails if the save went through. Other exception types are
    // not caught and fail the test.
    static QString mensagemDe(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
};

TEST_F(GravacaoCarregamentoTest, MontagemGravaCarregamentoEPedidos)
{
    Pedido(1);
    Pedido(2);
    Pedido(3);
    const TResultadoCarregamento r = TGravacaoCarregamento().gravar(dados({1, 2}));
    EXPECT_EQ(r.carsta, QStringLiteral("MT"));
    EXPECT_EQ(r.carnum, 1);
    EXPECT_EQ(r.pedidos, 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and carempparcod = :1 and carsta = 'MT'"
                                    " and caracao = 'INSERT-TELA MONTAGEM DE CARREGAMENTO' and carcadusuparcod = :2 and car_conf_cega_liberado = 'S'"),
                     QVariantList{r.carcod, Empresa1, Usuario}),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars")), 0) << "the assembly writes no history row";
    for (int p : {1, 2}) {
        EXPECT_EQ(StatusPedido(p), QStringLiteral("MT"));
        EXPECT_EQ(CarregamentoPedido(p), r.carcod);
    }
    // The cast to text compares the two decimals exactly: 36.50, not 36.5.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvvltotalatecar::text from pv where pvcod = 1"))), QStringLiteral("36.50"));
    // Order 3 was free too but not in the request, so it must keep its status and stay without a
    // loading.
    EXPECT_EQ(StatusPedido(3), QStringLiteral("AA"));
    EXPECT_EQ(CarregamentoPedido(3), 0);
}

TEST_F(GravacaoCarregamentoTest, PedidoRecusadoNaoGravaNada)
{
    // each case: how the order X (code 20) has become unavailable; order 10 is fine
    struct Caso {
        const char *nome;
        const char *alteracao;
        int empresa;
    } casos[] = {
        {"blocked", "update pv set pvbloq = 'S' where pvcod = 20", Empresa1},
        {"programmed for tomorrow", "update pv set pvdtprog = current_date + 1 where pvcod = 20", Empresa1},
        {"counter order", "update pv set pvcanal = 'BL' where pvcod = 20", Empresa1},
        {"in another loading", "update pv set pvcarcod = 999999 where pvcod = 20", Empresa1},
        {"wrong status for the setting", "update pv set pvsta = 'MP' where pvcod = 20", Empresa1},
        {"company the user does not work for", "select 1", Empresa3},
        {"being typed", "update pv set pvsit = 'DIGITANDO' where pvcod = 20", Empresa1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both orders are created anew for each case. Otherwise the block set by the first case
        // would still refuse order 20 in the later ones, and they would pass for the wrong reason.
        ExecutarComando(QStringLiteral("delete from pv where pvcod in (10, 20)"));
        Pedido(10);
        Pedido(20, c.empresa);
        // In the company case this is a harmless "select 1": the order is unavailable through the
        // company it was created with.
        ExecutarComando(QString::fromLatin1(c.alteracao));
        const int carregamentos = Contar(QStringLiteral("select count(*) from car"));
        try {
            TGravacaoCarregamento().gravar(dados({10, 20}));
            // Reached only if gravar returned; without it a wrongly accepted save would skip the
            // checks in the catch and go unnoticed.
            ADD_FAILURE() << "saved with an unavailable order";
        } catch (const ErroPedidosIndisponiveis &e) {
            // Only the order at fault is named, yet order 10 of the same request must stay free as
            // well, as checked below.
            EXPECT_EQ(e.pedidos(), QList<int>{20});
            EXPECT_EQ(e.mensagem(), QStringLiteral("O pedido 20 não está disponível para esta montagem de carregamento. Complete seu "
                                                   "carregamento e clique novamente em \"Gravar\""));
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), carregamentos);
        EXPECT_EQ(StatusPedido(10), QStringLiteral("AA"));
        EXPECT_EQ(CarregamentoPedido(10), 0);
    }
    // Several codes switch the message to the plural and are joined with a comma.
    EXPECT_EQ(MensagemPedidosIndisponiveis({7, 8}), QStringLiteral("Os pedidos 7, 8 não estão disponíveis para esta montagem de carregamento. "
                                                                   "Complete seu carregamento e clique novamente em \"Gravar\""));
}

TEST_F(GravacaoCarregamentoTest, ConfCegaPorPedidoExigeLiberacao)
{
    // With type 0 the release is asked of each order: order 1 gets it, order 2 does not.
    Configurar(Empresa1, QStringLiteral("conf_usa_conf_cega = 'S', conf_tipo_conf_cega = 0"));
    Pedido(1);
    Pedido(2);
    ExecutarComando(QStringLiteral("update pv set pv_conf_cega_liberado = 'S' where pvcod = 1"));
    EXPECT_THROW(TGravacaoCarregamento().gravar(dados({1, 2})), ErroPedidosIndisponiveis);
    // Works only because the refused save above left order 1 free.
    const auto r = TGravacaoCarregamento().gravar(dados({1}));
    EXPECT_EQ(CarregamentoPedido(1), r.carcod);
    // by loading: the loading waits for its release, the orders need none
    Configurar(Empresa1, QStringLiteral("conf_tipo_conf_cega = 1"));
    // Order 2, refused above for lacking its release, now enters; the "N" moves the wait to the
    // loading.
    const auto r2 = TGravacaoCarregamento().gravar(dados({2}));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select car_conf_cega_liberado from car where carcod = :0"), r2.carcod)), QStringLiteral("N"));
}

TEST_F(GravacaoCarregamentoTest, ConfiguracaoFaturadoCarregamentoFTENotas)
{
    // With "F" the save takes orders already invoiced, and the loading itself starts as "FT"
    // instead of "MT".
    Configurar(Empresa1, QStringLiteral("confcarregpvsta = 'F'"));
    Pedido(1, Empresa1, QStringLiteral("FT"));
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfnum, nfpvcod) values (:0, 501, 1)"), Empresa1);
    TDadosCarregamento semVeiculo = dados({1});
    // Zero stands for a field not filled in. Each copy clears one field, so each message is tied
    // to its own check.
    semVeiculo.veiculo = 0;
    EXPECT_EQ(mensagemDe([&] { TGravacaoCarregamento().gravar(semVeiculo); }), QStringLiteral("Informe o Veículo!"));
    TDadosCarregamento semMotorista = dados({1});
    semMotorista.motorista = 0;
    EXPECT_EQ(mensagemDe([&] { TGravacaoCarregamento().gravar(semMotorista); }), QStringLiteral("Informe o Motorista!"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 0);

    const auto r = TGravacaoCarregamento().gravar(dados({1}));
    EXPECT_EQ(r.carsta, QStringLiteral("FT"));
    EXPECT_EQ(StatusPedido(1), QStringLiteral("FT"));
    EXPECT_EQ(CarregamentoPedido(1), r.carcod);
    // The invoice of the order follows it into the loading: both loading columns, the driver and
    // the vehicle are filled from the request.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = 1 and nfcarcod = :0 and nfcarcodorig = :0"
                                    " and nfmotparcod = :1 and nfveicod = :2"),
                     QVariantList{r.carcod, r.carcod, Motorista, Veiculo}),
              1);
}

TEST_F(GravacaoCarregamentoTest, CorridaEntreDuasEstacoes)
{
    // A listed X and Y; B saved X first: A's save is refused whole, the second one saves Y
    Pedido(1);
    Pedido(2);
    // A connection of its own gives a separate database session, as a second station has.
    auto estacaoB = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    TGravacaoCarregamento(estacaoB.get()).gravar(dados({1}));
    try {
        TGravacaoCarregamento().gravar(dados({1, 2}));
        ADD_FAILURE() << "order 1 entered two loadings";
    } catch (const ErroPedidosIndisponiveis &e) {
        EXPECT_EQ(e.pedidos(), QList<int>{1});
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 1) << "nothing of A written";
    EXPECT_EQ(CarregamentoPedido(2), 0);
    const auto r = TGravacaoCarregamento().gravar(dados({2}));
    EXPECT_EQ(CarregamentoPedido(2), r.carcod);

    // two saves at the same instant: the order ends in exactly one loading
    Pedido(3);
    constexpr int estacoes = 4;
    // Holds every thread until all four have their connection, so that the time taken to connect
    // does not spread the saves out.
    std::barrier largada(estacoes);
    // Atomic because the threads count at the same time.
    std::atomic<int> gravados{0}, recusados{0}, outros{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < estacoes; ++i)
        threads.emplace_back([&, i] {
            try {
                // Opened inside the thread, since a Qt database connection may only be used by the
                // thread that created it; the index keeps the names distinct.
                auto conexao = BancoTeste::novaConexao(QStringLiteral("corrida_%1").arg(i));
                largada.arrive_and_wait();
                TGravacaoCarregamento(conexao.get()).gravar(dados({3}));
                ++gravados;
            } catch (const ErroPedidosIndisponiveis &) {
                ++recusados;
            } catch (...) {
                // An exception leaving a thread would end the whole program. Counting it here also
                // shows a save that failed for another reason, such as a database error, instead
                // of being refused properly.
                ++outros;
            }
        });
    // The counters and the barrier are captured by reference, so the threads must end before they
    // are read or go out of scope.
    for (auto &t : threads) t.join();
    EXPECT_EQ(gravados.load(), 1);
    EXPECT_EQ(recusados.load(), estacoes - 1);
    EXPECT_EQ(outros.load(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car c where exists (select 1 from pv where pvcarcod = c.carcod and pvcod = 3)")), 1);
    // One loading each for order 1, order 2 and the winner of the race for order 3.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 3) << "the refused saves left no loading behind";
}

TEST_F(GravacaoCarregamentoTest, CarregamentoPorPedido)
{
    Pedido(1);
    Pedido(2);
    Pedido(3, Empresa2);
    EXPECT_EQ(mensagemDe([&] { TGravacaoCarregamento().gravar(dados({}, TOrigemCarregamento::PorPedido)); }),
              QStringLiteral("Selecione pelo menos um pedido."));
    // only the current company's orders
    EXPECT_THROW(TGravacaoCarregamento().gravar(dados({1, 3}, TOrigemCarregamento::PorPedido)), ErroPedidosIndisponiveis);
    // Order 1 is still free, because the mixed request above was refused whole.
    const auto r = TGravacaoCarregamento().gravar(dados({1, 2}, TOrigemCarregamento::PorPedido));
    EXPECT_EQ(r.pedidos, 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and car_conf_cega_liberado = 'N' and cartf = 'F'"
                                    " and caracao = 'CARREGAMENTO VIA PEDIDO BALCAO'"),
                     r.carcod),
              1);
    // The join ties each order to its loading by time as well: the change time of the order must
    // equal the creation time of the loading.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv p join car c on c.carcod = p.pvcarcod where p.pvsta = 'MT'"
                                    " and p.pvaltusuparcod = :0 and p.pvalthorario = c.carcadhorario"),
                     Usuario),
              2);
}

TEST(CapacidadeCarregamentoTest, PerguntasPorPercentual)
{
    const std::optional<Decimal> limite = Decimal(10000);
    struct Caso {
        int carga;
        std::optional<Decimal> limite;
        TAvisoCapacidade aviso;
    } casos[] = {
        {11000, limite, TAvisoCapacidade::Nenhum},   {11001, limite, TAvisoCapacidade::Superior},
        {9000, limite, TAvisoCapacidade::Nenhum},    {8999, limite, TAvisoCapacidade::Inferior},
        {11001, std::nullopt, TAvisoCapacidade::Nenhum}, {11001, Decimal(0), TAvisoCapacidade::Nenhum},
        {0, Decimal(0), TAvisoCapacidade::Nenhum},
    };
    // The 10% band includes its ends: for a limit of 10000, 9000 and 11000 pass without a question
    // while 8999 and 11001 raise one. A missing or zero limit never asks.
    for (const Caso &c : casos) EXPECT_EQ(AvaliarCapacidade(Decimal(c.carga), c.limite), c.aviso) << c.carga;
    EXPECT_EQ(PerguntaCapacidade(TGrandezaCapacidade::Peso, TAvisoCapacidade::Superior),
              QStringLiteral("O peso do carregamento está SUPERIOR em mais de 10% ao limite estabelecido.\nDeseja realmente continuar?"));
    EXPECT_EQ(PerguntaCapacidade(TGrandezaCapacidade::Volume, TAvisoCapacidade::Inferior),
              QStringLiteral("O volume do carregamento está INFERIOR em mais de 10% ao limite estabelecido.\nDeseja realmente continuar?"));
    EXPECT_TRUE(PerguntaCapacidade(TGrandezaCapacidade::Peso, TAvisoCapacidade::Nenhum).isEmpty());
    // Weight is at 50% and volume at 75%, and the fuller of the two gives the progress.
    EXPECT_EQ(ProgressoCapacidade(Decimal(5000), Decimal(10000), Decimal(75), Decimal(100)), 75);
    // Zero limits give 0 instead of a division by zero.
    EXPECT_EQ(ProgressoCapacidade(Decimal(5000), Decimal(0), Decimal(0), Decimal(0)), 0);
}

TEST_F(GravacaoCarregamentoTest, MotoristaCNHEPendencias)
{
    struct Caso {
        const char *validade;
        bool aceito;
    } casos[] = {{"current_date - 1", false}, {"null", false}, {"current_date", true}, {"current_date + 30", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.validade);
        // Joined into the text because the cases are SQL expressions, which a bound value could
        // not carry. A licence is good through its last day, and a missing date counts as expired.
        ExecutarComando(QStringLiteral("update mot set motcnhvalidade = ") + QString::fromLatin1(c.validade) + QStringLiteral(" where motparcod = 35040"));
        EXPECT_EQ(ValidarMotoristaCarregamento(Motorista, 0, true).isEmpty(), c.aceito);
    }
    EXPECT_EQ(ValidarMotoristaCarregamento(35010, 0, true), QStringLiteral("Este motorista esta com a CNH vencida")) << "no mot row";

    // a loading of 10 days ago with an invoice not settled, settings 5 days
    Configurar(Empresa1, QStringLiteral("confbloqmotefetpend = 5"));
    const int antigo = InserirCarregamento(Empresa1);
    ExecutarComando(QStringLiteral("update car set carmotparcod = 35040, carcadhorario = localtimestamp - interval '10 days' where carcod = :0"), antigo);
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfnum, nfcarcod, nfopnfcod, nfvl, nfsta) values (:0, 900, :1, 35100, 100, 'A')"),
                    QVariantList{Empresa1, antigo});
    const ModeloMotorista m(Motorista);
    EXPECT_FALSE(m.PossuiPendenciaEfetivacao(0));
    EXPECT_FALSE(m.PossuiPendenciaEfetivacao(10)) << "exactly 10 days old is not older than 10";
    EXPECT_TRUE(m.PossuiPendenciaEfetivacao(5));
    // A pending invoice alone does not refuse the driver; the block does, and it is set by the
    // next save.
    EXPECT_TRUE(ValidarMotoristaCarregamento(Motorista, 5, true).isEmpty()) << "pending but not yet blocked";

    Pedido(1);
    Pedido(2);
    // This save still succeeds and sets the block afterwards, so the refusal falls on the
    // following loading, that of order 2.
    TGravacaoCarregamento().gravar(dados({1}));
    EXPECT_TRUE(m.BloqueadoAutomaticamente()) << "saving blocks the driver";
    EXPECT_EQ(mensagemDe([&] { TGravacaoCarregamento().gravar(dados({2})); }),
              QStringLiteral("Este motorista possui pendências de acerto (efetivação) de 5 dias."));
    EXPECT_EQ(CarregamentoPedido(2), 0);

    // settled through the invoice: no longer pending
    ExecutarComando(QStringLiteral("update nf set nfefetusuparcod = 35010 where nfcarcod = :0"), antigo);
    // The same object answers differently after the update, so the pending state is read at each
    // call and not kept from construction.
    EXPECT_FALSE(m.PossuiPendenciaEfetivacao(5));
}

} // namespace
