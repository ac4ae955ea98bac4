// "&Novo" stores the order at once; an order left in typing is offered back and, declined,
// excluded with its requests and reservation.
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "sales/orders/ServicoPedido.h"
#include "PedidoTeste.h"

namespace {

// Follows an order from its creation by NovoPedido to its being declined. The first test reads
// back the row stored for two companies with different quotation settings. The second fills a new
// order with a customer, a total, a reserved line and a discount request, has
// BuscarPedidoEmDigitacao find it for its own user, and then declines it. Declining must clear all
// that the setup added around the order, so the setup steps and the final checks have to be kept
// in step.
class ServicoPedidoTest : public TesteComBanco {};

// The company's quotation setting decides the first status: "N" gives AA and "S" gives AP.
TEST_F(ServicoPedidoTest, NovoGravaOPedidoNaHora)
{
    const struct {
        int empresa;
        const char *orcamento;
        const char *status;
    } casos[] = {{5650, "N", "AA"}, {5651, "S", "AP"}};
    int anterior = 0;
    for (const auto &c : casos) {
        PrepararEmpresaPedido(c.empresa, QString::fromLatin1(c.orcamento));
        // one sequence for every company
        const int pedido = NovoPedido(c.empresa, QStringLiteral("TL"), 5659);
        // The second order belongs to another company and must still get a higher code, which a
        // numbering kept per company would not ensure.
        EXPECT_GT(pedido, anterior);
        anterior = pedido;
        const QVariantList r = SelecionarValor(QStringLiteral("select pvsit, pvsta, pvcanal, pvnumped, pvbloq, pvtipofrete, pvcadusuparcod, pvca, "
                                                              "pvcadhorario is not null, pvdlanc = pvcadhorario from pv where pvcod = :0"),
                                               pedido).toList();
        // value() returns an empty QVariant past the end of the list, so a missing row fails these
        // checks instead of crashing the test.
        EXPECT_EQ(r.value(0).toString(), QStringLiteral("DIGITANDO"));
        EXPECT_EQ(r.value(1).toString(), QString::fromLatin1(c.status));
        EXPECT_EQ(r.value(2).toString(), QStringLiteral("TL"));
        EXPECT_EQ(r.value(3).toInt(), pedido);
        EXPECT_EQ(r.value(4).toString(), QStringLiteral("N"));
        EXPECT_EQ(r.value(5).toString(), QStringLiteral("0"));
        EXPECT_EQ(r.value(6).toInt(), 5659);
        EXPECT_EQ(r.value(7).toString(), QStringLiteral("TL"));   // the older channel column follows
        EXPECT_TRUE(r.value(8).toBool());
        EXPECT_TRUE(r.value(9).toBool());   // the entry date the maps print
    }
}

// The line holds 2 packagings of 6, so 12 units must be reserved before the order is declined and
// 0 afterwards.
TEST_F(ServicoPedidoTest, PedidoEmDigitacaoRecusadoViraEX)
{
    PrepararEmpresaPedido(5652);
    PrepararClientePedido(5653);
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfsta) values (5652, 'G') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtderes) values (5652, 56520, 0)"));
    const int pedido = NovoPedido(5652, QStringLiteral("TL"), 5654);
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = 5653, pvvltotal = 1234.5, pvopnfcod = 5652 where pvcod = :0"), pedido);
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult) "
                                   "values (:0, 5652, 56520, 1, 1, 2, 2, 6)"),
                    pedido);
    // The line was inserted directly, so the reserve is computed here; without it the later 0
    // would be true from the start.
    ExecutarComando(QStringLiteral("select f_tratar_reserva(5652)"));
    ASSERT_EQ(Contar(QStringLiteral("select estqtderes::int from est where estempparcod = 5652 and estprocod = 56520")), 12);
    TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(pedido, Decimal(2), Decimal(5), Decimal(), Decimal());
    // another user's and a counter order are not offered
    EXPECT_EQ(BuscarPedidoEmDigitacao(5652, 9999).pedido, 0);

    const PedidoEmDigitacao p = BuscarPedidoEmDigitacao(5652, 5654);
    ASSERT_EQ(p.pedido, pedido);
    // The stored 1234.5 must appear with a point for thousands, a comma and two decimals; the line
    // breaks are part of the compared text.
    EXPECT_EQ(PerguntaRecuperarPedido(p), QStringLiteral("Pedido %1\r\nEmpresa EMPRESA 5652 (Cód: 5652)\r\nCliente CLIENTE 5653 (Cód: 5653)\r\n"
                                                         "R$1.234,50\r\nesta em digitação, deseja recuperar?")
                                              .arg(pedido));
    DeclinarPedidoEmDigitacao(5652, pedido);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("EX"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descpv where descpvpvcod = :0"), pedido), 0);
    EXPECT_EQ(Contar(QStringLiteral("select estqtderes::int from est where estempparcod = 5652 and estprocod = 56520")), 0);
    // Once EX, the order must not be offered again, even to the user who created it.
    EXPECT_EQ(BuscarPedidoEmDigitacao(5652, 5654).pedido, 0);
}

} // namespace
