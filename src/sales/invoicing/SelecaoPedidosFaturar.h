#pragma once
// The list of orders the order invoicing window offers: approved orders of the company on no
// loading with a served value, narrowed by the filters typed. Every typed value is bound; a
// code that is not a whole number matches no order.
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QString>

struct TFiltrosPedidosFaturar {
    QString plano, cliente, representante, operacao, tipoCobranca, grupoCliente;   // codes as typed
    bool qualquerData = true;
    bool porProgramacao = false;   // the period is of the scheduled date, else of the launch
    QDate inicio, fim;
};

// The SELECT (columns of the grid, see the window) and its values; the company's blind
// conference, when in use, offers only released orders of operations that are not fiscal
// only.
TFiltroSQL MontarSelecaoPedidosFaturar(int empresa, bool usaConferenciaCega, const TFiltrosPedidosFaturar &filtros);
