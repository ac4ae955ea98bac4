// Situations and statuses of an order, and which statuses hold stock.
#include "sales/orders/StatusPedido.h"

#include <gtest/gtest.h>

// Checks the status rules from tables, without a database: the situation number of each status,
// whether it holds stock, and the texts of the situations. Stock is held only when the status
// reserves and the operation is 'G'.
TEST(StatusPedidoTest, SituacaoEStatus)
{
    const struct {
        const char *status;
        int situacao;
        bool reserva;
    } casos[] = {{"", 0, false}, {"AP", 2, false}, {"AA", 1, true}, {"AB", 1, true}, {"MP", 1, true}, {"MT", 1, true},
                 {"FN", 1, true}, {"FT", 1, false}, {"RE", 1, false}, {"EX", 1, false}, {"SP", 1, false}};
    for (const auto &c : casos) {
        const QString status = QString::fromLatin1(c.status);
        EXPECT_EQ(SituacaoPedidoPorStatus(status), c.situacao) << c.status;
        EXPECT_EQ(StatusReservaEstoque(status), c.reserva) << c.status;
        EXPECT_EQ(PedidoReservaEstoque(QStringLiteral("G"), status), c.reserva) << c.status;
        EXPECT_FALSE(PedidoReservaEstoque(QStringLiteral("C"), status)) << c.status;
    }
    const struct {
        const char *texto;
        int numero;
    } textos[] = {{"", 0}, {"DIGITANDO", 0}, {"APROVADO", 1}, {"BLOQUEADO", 2}};
    for (const auto &t : textos) {
        EXPECT_EQ(TextoParaSituacaoPedido(QString::fromLatin1(t.texto)), t.numero) << t.texto;
        // The empty text is left out of the way back because it shares 0 with DIGITANDO, and 0 can
        // return only one text.
        if (*t.texto) { EXPECT_EQ(SituacaoPedidoParaTexto(t.numero), QString::fromLatin1(t.texto)); }
    }
    // Compared character by character, so order and outer blanks count too.
    EXPECT_EQ(ListaStatusReserva(), QStringLiteral(" ('AA','FN','MT','MP','AB') "));
}
