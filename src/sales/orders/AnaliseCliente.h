#pragma once
// What "Análise do Cliente" shows of a customer (party code bound as :0): the open receivable
// titles with delay and charges, the purchase figures and block, and the invoices with their
// lines. It only reads.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QString>

// Columns: D.Venc, D.Lan, Carteira, Sta, COB, Valor, Atraso, Juros, Vl+Juros, Banco, Ag, C.Corr.
// The basket order's statement leaves out the titles under analysis ('AN').
QString SQLExtratoAnaliseCliente(bool comEmAnalise = true);
// Columns: Empresa, Cliente, Razão Social, D.Emissão, NF, Série, Valor, Sta, Opnf.Cód,
// Opnf.Descrição, Opnf.Tipo and, hidden, the invoice's code; newest first.
QString SQLNotasAnaliseCliente();
// The lines of an invoice (:0 its code): Produto.Cód, Produto.Descrição, Un, Qtde, Vl.Un, Valor.
QString SQLItensNotaAnaliseCliente();

struct FigurasCliente {
    int codigo = 0;
    QString nome;
    QDate primeiraCompra;
    QDate ultimaCompra;
    Decimal maiorCompra;     // the largest sale invoice not excluded
    int maiorAtraso = 0;     // the largest delay, in days, of a title paid late
    Decimal vencido;         // titles due today or before, not paid
    bool bloqueado = false;
    QString observacaoBloqueio;
};
FigurasCliente FigurasAnaliseCliente(int cliente);

// The order window's purchase history of the customer: each invoice once, newest first, with
// its charge type and plan; each filter given (> 0 or not empty) narrows it: invoice number,
// order, the customer's order number, a product among its lines. Columns: code, number,
// series, value, status, operation, rep, issue date, charge type, plan.
struct FiltroHistoricoCliente {
    int nota = 0;
    int pedido = 0;
    QString pedidoCliente;
    int produto = 0;
};
TFiltroSQL ConsultaHistoricoCliente(int cliente, const FiltroHistoricoCliente &f);
