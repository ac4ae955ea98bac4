// An instalment of an entry against its purchase order's terms: on the term nothing is asked;
// off the term, or at a position the order does not have (even on the emission date), the
// question gives the term and the expected date; a term saved without its days counts them from
// the order's date to its due date.
#include "purchasing/entry/PrazoPedidoParcela.h"

#include "framework/db/ConsultasSQL.h"
#include "support/BancoTeste.h"

namespace {

class PrazoPedidoParcelaTest : public TesteComBanco {};

TEST_F(PrazoPedidoParcelaTest, PerguntaQuandoOVencimentoNaoSegueOPrazo)
{
    ExecutarComando(QStringLiteral("insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgpz) values (2818, 28180, 1, 30), (2818, 28180, 2, null), "
                                   "(2819, 28180, 3, 90)"));
    // an order saved without its terms' days: 28 from the order's date to the due date
    ExecutarComando(QStringLiteral("insert into pc (pccod, pcempparcod, pccadhorario) values (28181, 2818, '2026-03-02 10:00')"));
    ExecutarComando(QStringLiteral("insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgdtvenc) values (2818, 28181, 1, '2026-03-30')"));
    const QDate emissao(2026, 3, 2), semPrazo(1899, 12, 30);
    struct Caso {
        int posicao, dias;
        const char *prazo, *previsto;   // nullptr: nothing asked
    };
    const Caso casos[] = {
        {1, 30, nullptr, nullptr},          // on the term
        {1, 31, "30", "01/04/2026"},        // off the term
        {2, 0, nullptr, nullptr},           // a term left empty: 0 days
        {3, 0, "0", "30/12/1899"},          // the order has no third instalment in this company
        {9, 0, "0", "30/12/1899"},
    };
    EXPECT_TRUE(PerguntaPrazoPedidoParcela(28181, 2818, 1, emissao, emissao.addDays(28), semPrazo).isEmpty());
    EXPECT_TRUE(PerguntaPrazoPedidoParcela(28181, 2818, 1, emissao, emissao.addDays(30), semPrazo)
                    .startsWith(QStringLiteral("Prazo informado no pedido: 28 dia(s).")));
    for (const Caso &c : casos) {
        const QString p = PerguntaPrazoPedidoParcela(28180, 2818, c.posicao, emissao, emissao.addDays(c.dias), semPrazo);
        if (!c.prazo) {
            EXPECT_TRUE(p.isEmpty()) << c.posicao << ' ' << p.toStdString();
            continue;
        }
        EXPECT_EQ(p, QStringLiteral("Prazo informado no pedido: ") + QLatin1String(c.prazo) +
                         QStringLiteral(" dia(s).\r\nVencimento previsto de acordo com a data de emissão da NF: ") + QLatin1String(c.previsto) +
                         QStringLiteral("\r\nVencimento informado nas condições de pagamento da NF: ") +
                         emissao.addDays(c.dias).toString(QStringLiteral("dd/MM/yyyy")) +
                         QStringLiteral("\r\nData de vencimento não confere com a negociação do pedido.\r\nDeseja continuar com a entrada mesmo assim?"))
            << c.posicao;
    }
}

} // namespace
