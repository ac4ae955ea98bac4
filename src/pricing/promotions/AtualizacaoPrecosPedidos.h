#pragma once
// Repricing of open orders: the orders approved, in separation or finalised ("AA", "MP",
// "FN") of the company, chosen by filters, priced again item by item at today's price for the
// order's customer, plan, charge type and representative (f_preco in the customer's book:
// column of the customer's special plan, else the plan's; promotions), each line written by
// the orders module's line writer and the totals by f_pv_totais, all in one transaction.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

struct TFiltroAtualizacaoPrecos {
    bool programacao = false;   // "Programação": pvdprog; else "Lançamento": pvdlanc
    bool qualquerData = false;  // "Qualquer Data"
    QDate inicio, fim;
    int plano = 0, cliente = 0, rca = 0, operacao = 0, cobranca = 0, carregamento = 0;
};

// The order list of the window (pvcod, cliente, clides, pvdlanc, pvdprog, pvvt, tccod, tcdes,
// ppcod, ppdes, rcacod, rcades, pvppcod, pvparcod) with its values, filters bound.
QString SqlPedidosAtualizacaoPrecos(const TFiltroAtualizacaoPrecos &f, int empresa, QVariantList &valores);
// The summary per product of the orders (procod, descricao, valor, qtde_pedidos, valor_medio).
QString SqlProdutosAtualizacaoPrecos();   // ":0" the orders as an integer array text

using TRegistroLog = std::function<void(const QString &)>;

struct TResultadoAtualizacaoPrecos {
    int atualizados = 0;
    QList<int> pulados;   // held by another user
};

// Reprices the orders in list order in one transaction (any error: nothing changed, raised
// again). Each order is locked; an order another user holds in edit (pvusuparcodalterando)
// is skipped and named in the log; an item without price keeps its old one and is logged.
TResultadoAtualizacaoPrecos AtualizarPrecosPedidos(const QList<int> &pedidos, int empresa, int usuario, const TRegistroLog &log);
