#pragma once
// Disaggregation of entry invoices into cuts, apart from any window: the updated entry
// invoices of the user's companies with main products not yet disaggregated, the items of an
// invoice, the cuts an item would give (quantity x percentage to 2 decimals, costs = that
// quantity x the item's unit costs), and the disaggregation of the marked invoices by
// f_gerar_desagregacao, each invoice in its own transaction.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

inline const QString kTituloDesagregacao = QStringLiteral("DESAGREGAÇÃO [v15.07.23.01]");
inline const QString kMensagemMarqueEntradas = QStringLiteral("Marque as entradas que serão desagregadas.");

// The invoice list (columns check, nfdtemi, nfcod, nfnum, nfserie, parcod, parfan, vl, opnf,
// qtitem, qtitemnf) of the companies the employee :0 may access, and the logged company.
QString SQLNotasDesagregacao();

struct TItemDesagregacao {
    int produto = 0, embalagem = 0;
    QString referencia, descricao, embalagemDes;
    Decimal valor, qtde, mult, vlUnit, vlUltEntr, custoCompra, credIcms, custoFuturo, custoReal;
    int cortes = 0;   // cut products of the item's product: drawn in blue when above 0
};
QList<TItemDesagregacao> ItensDesagregacao(int nota);

struct TCorteDesagregacao {
    int produto = 0;
    QString descricao;
    Decimal qtdeEntrada, percentual, qtde, custoCompra, custoReal;
};
QList<TCorteDesagregacao> CortesDesagregacao(int nota, int produtoPrincipal);

// Disaggregates each invoice in order, one transaction each (owned by dono); answers how many
// were done. Nothing marked: kMensagemMarqueEntradas. An error stops the loop; the invoices
// done before it stay done.
int DesagregarNotas(const QList<int> &notas, int funcionario, const void *dono);
