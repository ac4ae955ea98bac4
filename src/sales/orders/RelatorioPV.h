#pragma once
// The order print for ink-jet and laser printers, the page drawn in code that the old report
// file "PV.RAV" named: header of the order (rep, charge type, operation, customer and its
// documents, plan given by the caller), its items with unit value and total, and the order's
// total. Registered once at start-up by the orders module.
#include <QString>

class QTextDocument;

void RegistrarRelatorioPV();

// "Town, 14 de dezembro de 2026": the company's town and the server's date, as the order
// print heads its page.
QString DataPorExtensoPedido(int empresa);

// Prints the order through ImprimirRAV("PV.RAV") with "Data" and "FormaPag" (the plan shown),
// and "Cidade" (the customer's town, shown under the date) when given.
void ImprimirPedidoRAV(int pedido, const QString &formaPagamento, const QString &cidade = QString());
