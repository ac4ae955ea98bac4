// Term and credit rules of an order, one table of cases over a small fixture.
#include "sales/orders/RegrasPrazoCredito.h"
#include "PedidoTeste.h"

#include <functional>

namespace {

// Two customers alike except for the document, CPF on 5630 and CNPJ on 5631, so a different result
// between them comes from the document alone.
class RegrasPrazoCreditoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The base class goes first, as the preparers below already write to the database.
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(5620);
        PrepararClientePedido(5630, QStringLiteral("123.456.789-01"));
        PrepararClientePedido(5631, QStringLiteral("12.345.678/0001-90"));
        // Company 5620 allows 10 % of sales to CPF and a term of 90; the customers have a boleto
        // minimum of 400, an expense of 5 and a term of 45. Plan 5620 averages (30 + 60 + 90) / 3
        // = 60 days. The numbers 5620 and 5621 name both a plan and a charge type, so in the calls
        // below the argument position tells which is meant.
        ExecutarTodos({QStringLiteral("update conf set conf_perc_fat_cpf = 10, confclipz = 'M', confchlimcredpzmaior = 90 where confempparcod = 5620"),
                       QStringLiteral("update cli set cli_valorminbol = 400, clidespbol = 5, clipz = 45 where cliparcod in (5630, 5631)"),
                       QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio) values "
                                      "(5620, 'TRES VEZES', '30;60;90', 3, 60), (5621, 'A VISTA', '0', 1, 0), (5622, 'TRINTA', '30', 1, 30) "
                                      "on conflict do nothing"),
                       QStringLiteral("insert into tc (tccod, tctdoc) values (5620, 'BO'), (5621, 'DH') on conflict do nothing")});
    }
};

TEST_F(RegrasPrazoCreditoTest, CasosDePrazoBoletoCPFECredito)
{
    // In three parts 1000 gives 333.33, under the minimum of 400, while plan 5621 keeps it whole
    // and passes. A served value of 4 stays below the expense of 5 and is refused with another
    // message.
    const Decimal mil(1000);
    const struct {
        const char *caso;
        // Held as a function so that the rule runs inside the loop's try; called while the table
        // is built, the first exception would end the test.
        std::function<bool()> regra;
        bool resultado;          // when it does not raise
        const char *mensagem;    // start of the message raised, "" none
    } casos[] = {
        {"boleto: 1.000,00 em 3 parcelas sob minimo de 400,00", [&] { return ValidarValorMinimoBoleto(true, 5620, 5630, mil, mil, 5620); }, false,
         "As parcelas deste pedido estão abaixo do valor mínimo para boleto!\r\nNúmero de Parcelas:3\r\nValor das Parcelas: 333,33\r\nValor Mínimo para Boleto: 400,00"},
        {"boleto: uma parcela acima do minimo", [&] { return ValidarValorMinimoBoleto(true, 5620, 5630, mil, mil, 5621); }, true, ""},
        {"boleto: atendido abaixo da despesa", [&] { return ValidarValorMinimoBoleto(true, 5620, 5630, Decimal(4), mil, 5621); }, false,
         "O valor atendido neste pedido é insuficiente para pagamento boleto."},
        {"boleto: cobranca que nao e boleto", [&] { return ValidarValorMinimoBoleto(true, 5621, 5630, mil, mil, 5620); }, true, ""},
        {"boleto: operacao sem receber", [&] { return ValidarValorMinimoBoleto(false, 5620, 5630, mil, mil, 5620); }, true, ""},
        {"CPF acima do limite", [&] { return ValidarFaturamentoCPF(QStringLiteral("GC"), 5630, 5620, mil); }, false,
         "Pedido não aceito! Este pedido totalizaria : 100,00% de Faturamento para CPF\r\nO LIMITE ATUAL É DE : 10,00%"},
        {"CNPJ passa a parte de CPF", [&] { return ValidarFaturamentoCPF(QStringLiteral("GC"), 5631, 5620, mil); }, true, ""},
        {"operacao nao verificada", [&] { return ValidarFaturamentoCPF(QStringLiteral("G"), 5630, 5620, mil); }, true, ""},
        {"plano a vista passa o credito", [&] { return ValidarCreditoPrazo(5621, 5630, 0); }, true, ""},
        {"prazo do plano acima do cliente", [&] { return ValidarPrazoPagamento(5620, 5630); }, false, ""},
        {"prazo do plano dentro do cliente", [&] { return ValidarPrazoPagamento(5622, 5630); }, true, ""},
        {"CNPJ compra em qualquer operacao", [&] { return OperacaoVendeCPF(QStringLiteral("12.345.678/0001-90"), 999999); }, true, ""},
        {"CPF sem operacao que venda a CPF", [&] { return OperacaoVendeCPF(QStringLiteral("123.456.789-01"), 999999); }, false, ""},
    };
    for (const auto &c : casos) {
        // Declared inside the loop so that no message or result carries over from the previous
        // case.
        QString erro;
        bool r = false;
        try {
            r = c.regra();
        } catch (const Excecao &e) {
            erro = e.mensagem();
        }
        // When a message is expected the whole text must match and the result is not looked at;
        // otherwise the rule must not raise and its result decides. A plain refusal such as 60
        // days against the customer's 45 is therefore false with an empty message.
        if (*c.mensagem)
            EXPECT_EQ(erro, QString::fromUtf8(c.mensagem)) << c.caso;
        else {
            EXPECT_TRUE(erro.isEmpty()) << c.caso << ": " << erro.toStdString();
            EXPECT_EQ(r, c.resultado) << c.caso;
        }
    }
}

TEST_F(RegrasPrazoCreditoTest, PrazoMaximoDoSistemaAnotaOsMotivos)
{
    // Lowers the company's limit from 90 to 45, so that plan 5620, with its average of 60, now
    // exceeds it.
    ExecutarComando(QStringLiteral("update conf set confchlimcredpzmaior = 45 where confempparcod = 5620"));
    // The reasons are kept in a global outside the call; clearing it before each one makes the
    // exact comparison cover that call alone.
    MotivosValidacaoPrazo.clear();
    EXPECT_FALSE(ValidarPrazoMaximoCredito(5620, 5630));
    EXPECT_EQ(MotivosValidacaoPrazo, QStringLiteral("Prazo médio maior que o prazo máximo do Sistema \r\nPrazo médio(Plano de Pagamento): 60\r\n"
                                                    "Prazo Max. P/Credito(Parametros): 45\r\n"));
    MotivosValidacaoPrazo.clear();
    // Plan 5622 averages 30, within 45. An accepted plan leaves text too, so a filled
    // MotivosValidacaoPrazo is no sign of refusal; the returned value is.
    EXPECT_TRUE(ValidarPrazoMaximoCredito(5622, 5630));
    EXPECT_EQ(MotivosValidacaoPrazo, QStringLiteral("Tipo de prazo(parametros): por prazo médio\r\nPrazo máximo do cliente: 45\r\n"));
}

} // namespace
