#pragma once
// Separation by order: approved orders mapped one by one instead of by loading. The two lists
// of the window (not mapped: "AA"; mapped: "MP") come from one statement builder with the
// company and dates bound; mapping and returning each run in one transaction and change only
// the orders still in the status they were listed in, naming the others.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class TBancoDados;

struct TLinhaMapPed {
    QString check = QStringLiteral(" ");
    QDateTime pvdtlan;
    int pvcod = 0;
    Decimal pvvltotalate;
    QString plpgdes;
    int clicod = 0;
    QString clides;
    QString locdes;
    QString rotades;
    int vencod = 0;
    QString vendes;
};

// confmappv "S": the company maps by order.
bool MapeamentoPorPedido(int empresa);

// The list of a tab: not mapped (approved, unblocked, due by today, newest first) or mapped
// (entered between the dates unless qualquerData).
QList<TLinhaMapPed> ListarPedidosMapPed(int empresa, bool mapeados, bool qualquerData = true, const QDate &inicio = QDate(),
                                        const QDate &fim = QDate());

struct TResultadoMapPed {
    QList<int> alterados;   // changed, in the order given
    QList<int> recusados;   // no longer in the listed status (or not the company's), unchanged
};

// The marked orders still "AA" of the company become "MP" (no history row); one transaction.
TResultadoMapPed MapearPedidosSeparacao(int empresa, const QList<int> &pedidos, TBancoDados *banco = nullptr);
// The marked orders still "MP" of the company go back to "AA" ("AB" when the company blocks
// returned orders, conf_usa_bloq_pv "S") and leave their loading; one transaction.
TResultadoMapPed DevolverPedidosSeparacao(int empresa, const QList<int> &pedidos, TBancoDados *banco = nullptr);

// "P_PVCOD=0,123,456": the print manager's parameter of the separation map of the orders.
QString ParametroMapaPedidos(const QList<int> &pedidos);
// "Pedido(s) que mudaram de status e não foram alterados: 123, 456." for the refused orders;
// empty when none.
QString TextoPedidosRecusados(const QList<int> &recusados);
