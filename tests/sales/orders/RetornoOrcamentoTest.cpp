// Back to quotation, the save-as copy of an order and the count of the special operation.
#include "sales/orders/FormInfoPedidoCorte.h"
#include "sales/orders/Pedido.h"
#include "sales/orders/RelatorioEnderecosPedido.h"
#include "sales/orders/RetornoOrcamento.h"
#include "PedidoTeste.h"

#include <QTableWidget>

namespace {

// Exercises what can be done to an order already stored: returning it to quotation, copying it,
// counting it under the special operation, and listing its short-served lines and its storage
// addresses. The tests create orders with CriarPedidoComItens, adjust columns by direct SQL to
// reach the state they need, call the code under test and read the tables back. They share
// companies 8030 and 8031, one customer and one user, so each test takes product codes of its own
// to keep reserves and addresses apart.
constexpr int kEmpresaRet = 8030;
constexpr int kClienteRet = 8035;
constexpr int kUsuarioRet = 8038;

// The user is linked in usuemp to company 8030 only; 8031 exists so that a company outside the
// user's reach can be tried.
class RetornoOrcamentoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(kEmpresaRet);
        PrepararEmpresaPedido(kEmpresaRet + 1);
        EmpresaAtual = kEmpresaRet;
        PrepararClientePedido(kClienteRet);
        ExecutarTodos({QStringLiteral("insert into par (parcod, pardes) values (8038, 'USUARIO') on conflict do nothing"),
                       QStringLiteral("insert into usuemp (usuempfunparcod, usuempempparcod) values (8038, 8030) on conflict do nothing")});
    }
};

// The order starts as AA with 4 units reserved and a history of AP and AA; going back must leave
// status AP, a single AP row in pvs and no reserve.
TEST_F(RetornoOrcamentoTest, VoltaParaAPLiberaReservaEApagaHistorico)
{
    const int pedido = CriarPedidoComItens(kEmpresaRet, kClienteRet, QStringLiteral("AA"), {{80300, 4}});
    ExecutarComando(QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvspvsta) values (:0, :1, 'AP'), (:2, :3, 'AA')"),
                    {kEmpresaRet, pedido, kEmpresaRet, pedido});
    // Asserted first because the final check for 0 would prove nothing if no stock had been
    // reserved.
    ASSERT_EQ(ReservaProduto(kEmpresaRet, 80300), Decimal(4));
    // listed for the user's company by customer name
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + SQLPesquisaRetornoOrcamento()
                         + QStringLiteral(") x where \"Código\" = :3"),
                     QVariantList{QStringLiteral("CLIENTE 8035%"), false, kUsuarioRet, pedido}),
              1);
    // The last argument is false for an ordinary user, who must be linked to the order's company.
    RetornarPedidoOrcamento(kEmpresaRet, pedido, kUsuarioRet, false);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("AP"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pvspvsta, ',') from pvs where pvspvcod = :0"), pedido)), QStringLiteral("AP"));
    EXPECT_EQ(ReservaProduto(kEmpresaRet, 80300), Decimal(0));
}

// Three refusals with different causes: status FT, an FT row in the history of an order whose
// status is AA, and a company the user is not linked to.
TEST_F(RetornoOrcamentoTest, FaturadoEOutraEmpresaRecusados)
{
    const int faturado = CriarPedidoComItens(kEmpresaRet, kClienteRet, QStringLiteral("FT"), {{80301, 1}});
    const int jaFaturado = CriarPedidoComItens(kEmpresaRet, kClienteRet, QStringLiteral("AA"), {{80301, 1}});
    // Only the history says FT here, pvsta stays AA, so a check of the current status alone would
    // let this order through.
    ExecutarComando(QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvspvsta) values (:0, :1, 'FT')"), {kEmpresaRet, jaFaturado});
    const int outraEmpresa = CriarPedidoComItens(kEmpresaRet + 1, kClienteRet, QStringLiteral("RE"), {{80301, 1}});
    for (int p : {faturado, jaFaturado}) EXPECT_THROW(RetornarPedidoOrcamento(kEmpresaRet, p, kUsuarioRet, false), ErroRetornoOrcamento);
    EXPECT_THROW(RetornarPedidoOrcamento(kEmpresaRet + 1, outraEmpresa, kUsuarioRet, false), ErroRetornoOrcamento);
    // A refusal must also leave the status as it was. Sorting by pvcod gives creation order, hence
    // FT, AA, RE.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pvsta, ',' order by pvcod) from pv where pvcod in (:0, :1, :2)"),
                                         QVariantList{faturado, jaFaturado, outraEmpresa})),
              QStringLiteral("FT,AA,RE"));
    // the built-in login reaches every company
    RetornarPedidoOrcamento(kEmpresaRet + 1, outraEmpresa, kUsuarioRet, true);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), outraEmpresa)), QStringLiteral("AP"));
}

// An original can be copied, but its copy cannot be copied again: SalvarComo then returns an empty
// text and adds no row to pv.
TEST_F(RetornoOrcamentoTest, SalvarComoDeUmaCopiaNaoGravaNada)
{
    const int original = CriarPedidoComItens(kEmpresaRet, kClienteRet, QStringLiteral("AA"), {{80302, 2}});
    const QString mensagem = TPedido(original, kEmpresaRet).SalvarComo(kUsuarioRet);
    EXPECT_TRUE(mensagem.contains(QStringLiteral(" - Novo pedido: "))) << mensagem.toStdString();
    // The copy is found through pvrefpvcod, which points back to the original; max() takes the
    // newest one.
    const int copia = ValorInteiro(SelecionarValor(QStringLiteral("select max(pvcod) from pv where pvrefpvcod = :0"), original));
    ASSERT_GT(copia, original);
    // Counted after the first copy, so any further row in pv would show in the comparison below.
    const int pedidos = Contar(QStringLiteral("select count(*) from pv"));
    const TPedido p(copia, kEmpresaRet);
    EXPECT_TRUE(p.TemPedidoReferencia());
    EXPECT_TRUE(p.PodeSalvarComo());   // a commercial operation
    // PodeSalvarComo being true does not mean a copy will be written: for an order with a
    // reference the empty result is the sign that nothing was done.
    EXPECT_EQ(p.SalvarComo(kUsuarioRet), QString());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv")), pedidos);
    EXPECT_EQ(TPedido(999999, kEmpresaRet).SalvarComo(kUsuarioRet), QStringLiteral("Pedido 999999 não encontrado "));
    // a copy under a fiscal-only sale operation may not be copied
    ExecutarTodos({QStringLiteral("insert into opnf (opnfcod, opnfsta, opnftopnfcod) values (8032, 'C', 'VE') on conflict do nothing")});
    ExecutarComando(QStringLiteral("update pv set pvopnfcod = 8032 where pvcod = :0"), copia);
    // A new TPedido is built after the update so that the answer reflects the changed operation.
    EXPECT_FALSE(TPedido(copia, kEmpresaRet).PodeSalvarComo());
}

// The special operation is 213 until the company's conf row names another; the counts then run on
// the configured 8033.
TEST_F(RetornoOrcamentoTest, ContagemDaOperacaoEspecial)
{
    EXPECT_EQ(OperacaoPedidoEspecial(kEmpresaRet), 213);
    ExecutarComando(QStringLiteral("update conf set conf_opnf_pedido_especial = 8033 where confempparcod = :0"), kEmpresaRet);
    EXPECT_EQ(OperacaoPedidoEspecial(kEmpresaRet), 8033);
    for (const char *status : {"AA", "FT", "EX", "RJ", "NC"}) {
        const int p = CriarPedidoComItens(kEmpresaRet, kClienteRet, QString::fromLatin1(status), {{80303, 1}});
        // The five orders differ only in status, and two of them are expected to count. One fixed
        // entry date puts them in the same month, so the monthly query must return a single row
        // with mes 3 and qtde 2.
        ExecutarComando(QStringLiteral("update pv set pvopnfcod = 8033, pvdlanc = '2026-03-05' where pvcod = :0"), p);
    }
    EXPECT_EQ(TotalPedidosOperacao(8033), 2);
    auto q = AbrirConsulta(SQLQuantidadePedidosMes(), 8033);
    ASSERT_EQ(q->quantidadeLinhas(), 1);
    EXPECT_EQ(q->inteiro(QStringLiteral("mes")), 3);
    EXPECT_EQ(q->inteiro(QStringLiteral("qtde")), 2);
}

// First the window of cuts, then the picking data, both on the same two orders; the second part
// relies on the served quantity of 1 set for product 80311.
TEST_F(RetornoOrcamentoTest, CortesEEnderecosDoPedido)
{
    // two orders: one served in full, one with a line served short
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select g, 'PRODUTO ' || g from generate_series(80310, 80313) g on conflict do nothing"));
    const int inteiro = CriarPedidoComItens(kEmpresaRet, kClienteRet, QStringLiteral("AA"), {{80310, 2}});
    const int cortado = CriarPedidoComItens(kEmpresaRet, kClienteRet, QStringLiteral("AA"), {{80311, 3}, {80312, 4}, {80313, 1}});
    // Ordered 3 and served 1 makes this the only short line; products 80312 and 80313 stay fully
    // served, so the grid must show one row.
    ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 1 where pvipvcod = :0 and pviprocod = 80311"), cortado);
    TFormInfoPedidoCorte janela;
    janela.AdicionarPedido(inteiro);
    janela.CarregarCortes();
    EXPECT_FALSE(janela.PossuiCortes());
    EXPECT_TRUE(TFormInfoPedidoCorte::ConfirmarCortes({inteiro}));   // no cut: nothing asked
    janela.AdicionarPedido(cortado);
    // The cuts have to be loaded again after an order is added, because the earlier load covered
    // only the first one.
    janela.CarregarCortes();
    ASSERT_TRUE(janela.PossuiCortes());
    EXPECT_EQ(janela.DBGridRota->rowCount(), 1);
    EXPECT_FALSE(janela.Continuar());

    // the picking data by storage address: an item without an address under the empty one,
    // an item with nothing to load left out
    ExecutarTodos({QStringLiteral("update est set estend = 'A-01' where estempparcod = 8030 and estprocod = 80312"),
                   QStringLiteral("update est set estend = null where estempparcod = 8030 and estprocod = 80311")});
    // Copies the served quantities, giving 1, 4 and 1 to load. It must come before the next
    // update, which it would otherwise undo for product 80313.
    ExecutarComando(QStringLiteral("update pvi set pviqtdeatecar = pviqtdeate where pvipvcod = :0"), cortado);
    ExecutarComando(QStringLiteral("update pvi set pviqtdeatecar = 0 where pvipvcod = :0 and pviprocod = 80313"), cortado);
    EXPECT_EQ(EnderecosPedidoRelatorio(cortado, kEmpresaRet), (QStringList{QString(), QStringLiteral("A-01")}));
    const std::vector<TItemEnderecoPedido> semEndereco = ItensEnderecoPedidoRelatorio(cortado, kEmpresaRet, QString());
    ASSERT_EQ(semEndereco.size(), 1u);
    EXPECT_EQ(semEndereco[0].produto, 80311);
    // The quantity to load follows the 1 served, not the 3 ordered.
    EXPECT_EQ(semEndereco[0].carregar, Decimal(1));
    EXPECT_EQ(ItensEnderecoPedidoRelatorio(cortado, kEmpresaRet, QStringLiteral("A-01")).size(), 1u);
    // The company is part of the search: the same order code under 8031 finds no address.
    EXPECT_TRUE(EnderecosPedidoRelatorio(cortado, kEmpresaRet + 1).isEmpty());
}

} // namespace
