// Exclusion of a loading with a reason (through the exclusion dialog's registry too) and the
// removal of orders: statuses by the company settings, refusals that change nothing, the
// lock that makes an exclusion and an invoicing of the same loading exclude each other.
#include "logistics/MontagemTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "logistics/loadings/ExclusaoCarregamento.h"
#include "logistics/loadings/GravacaoCarregamento.h"
#include "logistics/loadings/ServicoCarregamento.h"
#include "sales/orders/RegistroExclusao.h"

#include <atomic>
#include <thread>

namespace {

// Loadings are set up by SQL in any status wanted, without going through the assembly, so each
// refusal can be tried from an exact starting point.
class ServicoCarregamentoTest : public MontagemTeste {
protected:
    // The same number is written out in the insert below; the two must change together, or the
    // exclusions would use a reason that does not exist.
    static constexpr int Motivo = 35200;
    void SetUp() override
    {
        MontagemTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into tme (tmecod, tmedes, tmettme) values (35200, 'DESISTENCIA', 'C') on conflict do nothing"));
    }
    // A loading holding the given orders, as the assembly leaves it.
    static int Carregamento(const QList<int> &pedidos, const QString &sta = QStringLiteral("MT"), int empresa = Empresa1)
    {
        // The status given applies to the loading alone; its orders are put on "MT" in every case.
        // An empty list gives a loading without orders.
        const int car = InserirCarregamento(empresa, sta);
        for (int p : pedidos) ExecutarComando(QStringLiteral("update pv set pvcarcod = :0, pvsta = 'MT' where pvcod = :1"), QVariantList{car, p});
        return car;
    }
    static QString StatusCarregamento(int car)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = :0"), car)).trimmed();
    }
};

TEST_F(ServicoCarregamentoTest, ExclusaoLiberaPedidosPelaConfiguracaoDaEmpresa)
{
    // The first setting is read from the company of the order and the second from the current
    // company, so the two are configured on different companies. "X" admits no order, and only
    // there does the blocking flag decide, between "AB" and "AA".
    struct Caso {
        const char *confcarregpvsta;
        const char *usaBloqueio;   // the current company's conf_usa_bloq_pv
        const char *status;
    } casos[] = {{"A", "N", "AA"}, {"M", "N", "MP"}, {"F", "N", "FT"}, {"X", "S", "AB"}, {"X", "N", "AA"}};
    int pvcod = 100;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.confcarregpvsta) + " " + c.usaBloqueio);
        Configurar(Empresa2, QStringLiteral("confcarregpvsta = '%1'").arg(QLatin1String(c.confcarregpvsta)));
        Configurar(Empresa1, QStringLiteral("conf_usa_bloq_pv = '%1'").arg(QLatin1String(c.usaBloqueio)));
        // Each case takes two fresh order codes, 101 and 102 and then 103 and 104, because the
        // rows of earlier cases are still in the tables.
        const int proprio = ++pvcod, outraEmpresa = ++pvcod;
        Pedido(proprio);
        Pedido(outraEmpresa, Empresa2);
        const int car = Carregamento({proprio, outraEmpresa});
        ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfnum, nfpvcod, nfcarcod) values (:0, :1, :2, :3)"),
                        QVariantList{Empresa2, outraEmpresa, outraEmpresa, car});
        TServicoCarregamento(car, Empresa1).Excluir(Motivo, QStringLiteral("cliente desistiu da compra"));
        // One count covers the whole record of the exclusion: status, reason, action, user, time
        // and observation. It is 1 only if all of them were written.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and carsta = 'EX' and cartmecod = :1 and caracao = 'EXCLUSÃO'"
                                        " and caraltusuparcod = :2 and caralthorario is not null and carexcobs = 'cliente desistiu da compra'"),
                         QVariantList{car, Motivo, Usuario}),
                  1);
        EXPECT_EQ(StatusPedido(outraEmpresa), QString::fromLatin1(c.status));
        // The own order goes back to "AA" in all five cases, even with blocking on: it follows the
        // confcarregpvsta of its own company, which this test leaves alone.
        EXPECT_EQ(StatusPedido(proprio), QStringLiteral("AA"));
        // The link to the loading is moved and not just erased: pvcarcod becomes null, while
        // pvcarcodorig keeps where the order came from.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod in (:0, :1) and pvcarcod is null and pvcarcodorig = :2"),
                         QVariantList{proprio, outraEmpresa, car}),
                  2);
        // Only the setting "F" also frees the invoice, as there the order returns to "FT" and can
        // enter another loading. In the other cases the invoice keeps nfcarcod.
        const bool faturado = QLatin1String(c.status) == QLatin1String("FT");
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = :0 and nfcarcod is null"), outraEmpresa), faturado ? 1 : 0);
    }
}

TEST_F(ServicoCarregamentoTest, ExclusaoRecusadaNaoMudaNada)
{
    // "FT" is refused under either setting, "MP" goes by confexccarmap, "AT" passes even with "N",
    // and a loading already "EX" cannot be excluded twice.
    struct Caso {
        const char *carsta;
        const char *confexccarmap;
        bool excluido;
    } casos[] = {{"FT", "S", false}, {"FT", "N", false}, {"MP", "N", false}, {"MP", "S", true}, {"AT", "N", true}, {"EX", "N", false}};
    int pvcod = 200;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.carsta) + " " + c.confexccarmap);
        Configurar(Empresa1, QStringLiteral("confexccarmap = '%1'").arg(QLatin1String(c.confexccarmap)));
        Pedido(++pvcod);
        const int car = Carregamento({pvcod}, QString::fromLatin1(c.carsta));
        // Both ways out are checked: returning normally is right only for the cases marked
        // excluido, and the exception only for the others.
        try {
            TServicoCarregamento(car, Empresa1).Excluir(Motivo, QStringLiteral("observação de quinze"));
            EXPECT_TRUE(c.excluido);
        } catch (const Excecao &e) {
            EXPECT_FALSE(c.excluido);
            EXPECT_EQ(e.mensagem(), kMensagemExclusaoCancelada);
        }
        EXPECT_EQ(StatusCarregamento(car), c.excluido ? QStringLiteral("EX") : QString::fromLatin1(c.carsta));
        EXPECT_EQ(CarregamentoPedido(pvcod), c.excluido ? 0 : car);
    }
}

TEST_F(ServicoCarregamentoTest, ExclusaoPeloDialogoDaJanela)
{
    // The handlers have to be registered before the lookups below, which go by key.
    RegistrarExclusoesCarregamento();
    for (const char *chave : {"formcar", "formcarpv"}) {
        const ManipuladorExclusao *m = LocalizarExclusao(QString::fromLatin1(chave));
        ASSERT_NE(m, nullptr) << chave;
        EXPECT_EQ(m->tipoMotivo, QLatin1Char('C'));
    }
    Pedido(300);
    const int car = Carregamento({300});
    ExecutarExclusao(QStringLiteral("formcarpv"), DocumentoExclusao{Empresa1, car}, Motivo, QStringLiteral("pedido com erro de digitação"), Usuario);
    EXPECT_EQ(StatusCarregamento(car), QStringLiteral("EX"));
    EXPECT_EQ(StatusPedido(300), QStringLiteral("AA"));
    // a refused one reaches the dialog as its error
    const int faturado = Carregamento({}, QStringLiteral("FT"));
    // This loading has no orders, so the refusal comes from its status alone.
    EXPECT_THROW(ExecutarExclusao(QStringLiteral("formcar"), DocumentoExclusao{Empresa1, faturado}, Motivo, QStringLiteral("x"), Usuario), Excecao);
    EXPECT_EQ(StatusCarregamento(faturado), QStringLiteral("FT"));
}

TEST_F(ServicoCarregamentoTest, ExclusaoCorrendoComFaturamento)
{
    // the invoicing (another station) holds the loading row and marks it "FT"; the exclusion
    // waits on the lock and, once the invoicing commits, is refused
    Pedido(400);
    const int car = Carregamento({400});
    // The two sides need separate connections, since a row lock holds back other transactions and
    // not its own. The update below keeps the row locked until the commit.
    auto faturamento = BancoTeste::novaConexao(QStringLiteral("faturamento"));
    faturamento->iniciarTransacao();
    TConsulta fatura(QStringLiteral("update car set carsta = 'FT' where carcod = :0"), faturamento.get());
    fatura.definirParametros(car);
    fatura.executar();

    // The thread publishes its server process number here before it starts the exclusion, so the
    // main thread can tell when exactly that connection is blocked.
    std::atomic<int> pid{0};
    std::atomic<bool> recusada{false};
    std::thread exclusao([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("exclusao"));
        // The number must be read on the connection later given to the service; that of another
        // connection would never show as waiting.
        TConsulta q(QStringLiteral("select pg_backend_pid()"), conexao.get());
        q.abrir();
        pid = q.valor(0).toInt();
        // The error is caught inside the thread, because an exception leaving a std::thread ends
        // the whole program.
        try {
            TServicoCarregamento(car, Empresa1, conexao.get()).Excluir(Motivo, QStringLiteral("observação de quinze"));
        } catch (const Excecao &e) {
            recusada = e.mensagem() == kMensagemExclusaoCancelada;
        }
    });
    // The commit waits until the exclusion is seen blocked; otherwise it might start late, find
    // "FT" at once and prove nothing about the lock. The result is checked after the join, so a
    // failed wait still releases the thread.
    const bool esperou = BancoTeste::aguardarBloqueio(pid);
    faturamento->confirmarTransacao();
    exclusao.join();
    EXPECT_TRUE(esperou) << "the exclusion did not wait for the invoicing";
    EXPECT_TRUE(recusada.load());
    EXPECT_EQ(StatusCarregamento(car), QStringLiteral("FT"));
    EXPECT_EQ(CarregamentoPedido(400), car);
}

TEST_F(ServicoCarregamentoTest, RetiradaDePedidos)
{
    Configurar(Empresa1, QStringLiteral("conf_usa_bloq_pv = 'S'"));
    Pedido(501);
    Pedido(502);
    Pedido(503, Empresa3);
    const int car = Carregamento({501, 502, 503});
    ExecutarComando(QStringLiteral("update pv set pvsta = 'FT' where pvcod = 502"));
    // the invoiced order and the order of a company the user does not work for stay
    TResultadoRetirada r = RetirarPedidosCarregamento(car, {501, 502, 503});
    // Orders that cannot leave are skipped without an error: 502 is "FT" and 503 belongs to
    // Empresa3. The two of them keep the loading alive.
    EXPECT_EQ(r.retirados, QList<int>{501});
    EXPECT_FALSE(r.carregamentoExcluido);
    EXPECT_EQ(StatusPedido(501), QStringLiteral("AB"));
    EXPECT_EQ(CarregamentoPedido(501), 0);
    EXPECT_EQ(CarregamentoPedido(502), car);
    EXPECT_EQ(CarregamentoPedido(503), car);
    EXPECT_EQ(StatusCarregamento(car), QStringLiteral("MT"));

    // the last orders out: the loading is excluded, no history, no reason
    ExecutarComando(QStringLiteral("update pv set pvsta = 'MT' where pvcod = 502"));
    // Moving 503 to a company the user works for, with 502 back on "MT", lets both leave, and that
    // empties the loading.
    ExecutarComando(QStringLiteral("update pv set pvempparcod = :0 where pvcod = 503"), Empresa2);
    r = RetirarPedidosCarregamento(car, {502, 503});
    EXPECT_TRUE(r.carregamentoExcluido);
    EXPECT_EQ(StatusCarregamento(car), QStringLiteral("EX"));
    // Unlike Excluir, this exclusion stores no reason, and unlike the removal of invoices it
    // writes no history row.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and cartmecod is null"), car), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars")), 0);
    // an excluded loading offers nothing more
    EXPECT_THROW(RetirarPedidosCarregamento(car, {501}), Excecao);
    // a loading of a company the user does not work for is not found
    Pedido(504, Empresa3);
    const int alheio = Carregamento({504}, QStringLiteral("MT"), Empresa3);
    EXPECT_THROW(RetirarPedidosCarregamento(alheio, {504}), Excecao);
    EXPECT_EQ(CarregamentoPedido(504), alheio);
}

} // namespace
