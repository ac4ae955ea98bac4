// Checks of the customer chosen for an order.
#include "sales/orders/ClientePedido.h"
#include "PedidoTeste.h"

#include <optional>

namespace {

// Checks which customers may place an order, which charge type an order gets and what the
// customer's statement shows. SetUp stores one company and four customers whose rows differ in
// block flags, overdue titles and linked charge types, and the tests then ask about those
// customers by code. Refusals come back as ErroClientePedido, so the first test turns each
// exception into text and compares it, while an overdue title comes back as a flag with its
// reason. The expected results depend on the rows of SetUp taken together, so changing one row can
// move several cases.
class ClientePedidoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(5660);
        // The customers must exist before the statements below, since an update of cli that
        // matches no row would change nothing and raise no error.
        for (int c : {5661, 5662, 5663, 5664}) PrepararClientePedido(c);
        ExecutarTodos({QStringLiteral("update conf set confdiasatraso = 5 where confempparcod = 5660"),
                       QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio) values (5660, 'P30', '30', 1, 30) on conflict do nothing"),
                       QStringLiteral("insert into tc (tccod, tctdoc, tccom, tcpzmediomin, tcpzmediomax) values (5660, 'BO', 'S', 0, 20), (5661, 'BO', 'S', 21, 60), "
                                      "(5662, 'DH', 'N', 0, 90) on conflict do nothing"),
                       QStringLiteral("update cli set cli_plano_pagamento = 5660 where cliparcod in (5661, 5662, 5663, 5664)"),
                       QStringLiteral("update cli set clibloq = 'S', clibloqobs = 'X' where cliparcod = 5661"),
                       QStringLiteral("update cli set clibloqauto = 'S' where cliparcod in (5662, 5663)"),
                       QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (5662, 5662, 1), (5662, 5660, 2), (5662, 5661, 3), (5663, 5660, 1) "
                                      "on conflict do nothing"),
                       // an overdue title of 5662 (10 days), a title of 5663 due 2 days ago
                       QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod, doctccod) values "
                                      "(5660, 'CRC', 'LA', 100, current_date - 10, 5662, 5661), (5660, 'CRC', 'LA', 100, current_date - 2, 5663, 5661)")});
    }
};

TEST_F(ClientePedidoTest, BloqueiosECobranca)
{
    const QString atraso = QStringLiteral("Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a movimentação do cliente.");
    const struct {
        const char *caso;
        int cliente;
        const char *status;
        const char *bloqueio;     // message of VerificarClienteBloqueado, "" none
        bool sinalizado;
        // Customer 5662 has three charge types in the order 5662, 5660, 5661, and the plan's
        // average term is 30. The first has tccom 'N', the second covers 0 to 20 and the third
        // covers 21 to 60, so 5661 is the answer. Customer 5663 has just 5660, which does not
        // reach 30, and so gets none.
        int cobranca;             // 0: "Esse cliente não possui Cobrança configurada"
    } casos[] = {
        {"bloqueado com nota", 5661, "AA", "Cliente Bloqueado.\r\nX", false, 0},
        {"titulo vencido em pedido aprovado", 5662, "AA", "", true, 5661},
        {"titulo vencido em orcamento passa", 5662, "AP", "", false, 5661},
        {"atraso abaixo de confdiasatraso", 5663, "AA", "", false, 0},
        {"sem bloqueio automatico", 5664, "AA", "", false, 0},
    };
    for (const auto &c : casos) {
        QString erro;
        try {
            VerificarClienteBloqueado(c.cliente);
        } catch (const ErroClientePedido &e) {
            erro = e.mensagem();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.bloqueio)) << c.caso;
        // With confdiasatraso at 5, the title 10 days late flags customer 5662 and the one 2 days
        // late leaves 5663 alone. Status 'AP' is not flagged even with the late title.
        const PendenciaCliente p = VerificarPendenciasCliente(c.cliente, QString::fromLatin1(c.status), 5660);
        EXPECT_EQ(p.sinalizado, c.sinalizado) << c.caso;
        if (c.sinalizado) { EXPECT_EQ(p.motivo, atraso) << c.caso; }
        std::optional<int> cobranca;
        QString semCobranca;
        try {
            cobranca = CobrancaDoCliente(c.cliente);
        } catch (const ErroClientePedido &e) {
            semCobranca = e.mensagem();
        }
        // An exception leaves cobranca unset and value_or gives 0, which cannot equal an expected
        // code. When none is expected, a call that returns normally leaves semCobranca empty and
        // fails too.
        if (c.cobranca) EXPECT_EQ(cobranca.value_or(0), c.cobranca) << c.caso;
        else EXPECT_EQ(semCobranca, QStringLiteral("Esse cliente não possui Cobrança configurada")) << c.caso;
    }
}

TEST_F(ClientePedidoTest, ExtratoTrazAtrasoEJurosNumaConsulta)
{
    ExecutarComando(QStringLiteral("update conf set conf_tx_juros = 3 where confempparcod = 5660"));
    const auto titulos = ExtratoCliente(5662, 5660);
    ASSERT_EQ(titulos.size(), 1u);
    EXPECT_EQ(titulos[0].diasAtraso, 10);
    EXPECT_EQ(titulos[0].valor, Decimal(100));
    EXPECT_GT(titulos[0].juros, Decimal(0));
    // A zero quantity must give zero instead of a division. The next check writes 2.5 as 25 / 10,
    // which keeps the expected value in exact decimals.
    EXPECT_EQ(ValorUnitarioExtrato(Decimal(10), Decimal()), Decimal());
    EXPECT_EQ(ValorUnitarioExtrato(Decimal(10), Decimal(4)), Decimal(25) / Decimal(10));
}

} // namespace
