#pragma once
// An instalment typed on an entry invoice against the payment terms of its purchase order:
// the term in days of the order's instalment of the same position, added to the invoice's
// emission date, gives the expected due date.
#include <QDate>
#include <QString>

// The confirmation the entry asks when the due date typed differs from the expected one
// (empty when they agree). When the order has no instalment at that position the term is 0
// and the expected date is semPrazo.
QString PerguntaPrazoPedidoParcela(int pedido, int empresa, int posicao, const QDate &emissao, const QDate &vencimento, const QDate &semPrazo);
