#pragma once
// The route listing of the loading order query: the selected orders by route, then by
// locality of the customer, one line per order with its served value, weight and line count,
// a subtotal per locality and a total per route. Drawn in code and registered under the report
// name "ConsRota"; the window hands its filter as NAME=value pairs.
#include "sales/orders/ConsultaPedido.h"

#include <QStringList>
#include <memory>

class QTextDocument;
class TParametrosRAV;

void RegistrarRelatorioRotasPedido();

// The filter as the report's pairs, and back.
void ParametrosRotasPedido(const FiltroConsultaPedido &f, QStringList &nomes, QStringList &valores);
FiltroConsultaPedido FiltroRotasPedido(const TParametrosRAV &p);

// The listing's page; nullptr (after "Nestas condições não há o que ser impresso.") when the
// filter selects no route.
std::unique_ptr<QTextDocument> DocumentoRotasPedido(const FiltroConsultaPedido &f);

// "Imprimir" of the window: the listing through the report preview.
void ImprimirRotasPedido(const FiltroConsultaPedido &f);
