#pragma once
// Which open production orders of the company hold a component: newest first, each with its
// order ("OP-0042"), seller, baskets, the component's quantity in the whole order, customer
// and basket, and the component's stock boxes as the first row gives them.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>

inline const QString kInformeProdutoReserva = QStringLiteral("Informe o produto!");

struct LinhaReservaProposta {
    QDateTime data;
    QString vendedor, op, cliente, cesta;
    Decimal qtdecb, qtdemp;
};

struct ConsultaReservaProposta {
    QList<LinhaReservaProposta> linhas;
    // the component's stock in the company (only when a row came back)
    Decimal fisico, bloqueado, reservado, divergencia, pendente, disponivel;
};

namespace ReservaProposta {

// The product edit's lookup: describe (":0" the code, ":1" the company) and list (":0" the
// pattern, ":1" the company), products with a stock row in the company and a main packaging.
QString SqlDescricaoProduto();
QString SqlListaProdutos();
// The query; a code that is not a number above 0 is refused with "Informe o produto!".
ConsultaReservaProposta Consultar(const QString &codigo);

} // namespace ReservaProposta
