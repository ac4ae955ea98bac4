#pragma once
// The order lists of the loading by order selection: the current company's approved orders
// without a loading (candidates) or the orders of one loading, the blocked ones apart. One
// SELECT shape, every value bound.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct TPedidoCarregamentoPV {
    int pvcod = 0;
    int empresa = 0;
    QString opnf;        // pvopnfcod + "-" + opnftopnfcod
    QDateTime cadastro;
    QString status;
    int cliente = 0;
    QString clides;
    int vendedor = 0;
    QString vendes;
    Decimal valor;       // pvvltotal
    QString plpgdes;
    int op = 0;
    QString proposta;    // cbpropdes
    int entrega = 0;     // 1 for an operation of type "VE"
    Decimal peso, volume;
};

// carcod 0: candidates; otherwise the loading's orders. bloqueados: pvbloq "S" instead of "N".
QList<TPedidoCarregamentoPV> PedidosCarregamentoPV(int empresa, int carcod, bool bloqueados);
