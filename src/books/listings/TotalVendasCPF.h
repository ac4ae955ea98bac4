#pragma once
// The company's sales against its sales to consumers (parties whose CPF/CNPJ has at most 11
// characters): the sales invoices launched in a period (both days included, cancelled ones left
// out), the approved orders not yet invoiced at this moment (no period), and their sum as the
// expected invoicing, each in total and for consumers. Both sides count the same operations
// (species "NF", type "VE", status "GC" or "C"), so a share never passes 100 %.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>

struct TTotalVendasCPF {
    Decimal notas;              // T1
    Decimal notasCPF;           // T2
    Decimal pedidos;            // T3
    Decimal pedidosCPF;         // T4
    Decimal previsao() const { return notas + pedidos; }
    Decimal previsaoCPF() const { return notasCPF + pedidosCPF; }
};

// The statements of the four amounts (":0"/":1" the period as a half-open time range, then the
// company; the orders take the company only).
QString SQLNotasVendasCPF(bool somenteCPF);
QString SQLPedidosVendasCPF(bool somenteCPF);

TTotalVendasCPF LerTotalVendasCPF(int empresa, const QDate &inicio, const QDate &fim);

// parte ÷ total × 100; 0 when the total is 0.
Decimal PercentualVendasCPF(const Decimal &parte, const Decimal &total);
