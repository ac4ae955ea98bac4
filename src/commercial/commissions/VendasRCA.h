#pragma once
// The sales of a period by representative (orders of sale operations with their invoices that
// are not excluded, one row per invoice) and the reassignment of a sale to another
// representative: the order and every invoice of it that is not excluded take the new
// representative together, under row locks, in one transaction.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

struct VendaRCA {
    int pvcod = 0, pvempparcod = 0, pvcliparcod = 0, pvrcaparcod = 0;
    QDateTime pvcadhorario;
    Decimal pvvltotal;
    QString pvnumped, cliente, vendes;
    int nfcod = 0, nfnum = 0, nfparcod = 0, nfempparcod = 0;
    QString nfserie;
    QDateTime nfcadhorario;
    Decimal nfvl;
    int rca_cod = 0;   // the customer's own representative
    QString rca_nome;
};

// rca 0: every representative of the company.
QList<VendaRCA> ListarVendasRCA(int empresa, int rca, const QDate &inicio, const QDate &fim);

// The name of an active representative, empty when the code is none or inactive.
QString NomeRCAAtivo(int rca);

// Gives the order (and its invoices) to the representative; refuses (Excecao) an inactive or
// unknown representative or an order that is not of the company, writing nothing.
void ReatribuirVenda(int empresa, int pedido, int novoRca, int usuario);
