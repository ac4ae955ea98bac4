#pragma once
// The order lists of the loading by order selection: the current company's approved orders
// without a loading (candidates) or the orders of one loading, the blocked ones apart. One
// SELECT shape, every value bound.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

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

// The SELECT of both lists (":0" company, ":1" pvbloq "S" or "N", ":2" the loading when
// carcod > 0): a blank tick column "check", then pvempparcod, opnf, pvcod, pvcadhorario,
// pvaltusuparcod, pvalthorario, pvsta, clicod, clides, vencod, vendes, pvvltotal, plpgdes,
// pvcbopcod, cbpropdes, pvcarcod, entrega, peso, volume, pvbloq; newest order first.
QString SQLPedidosCarregamentoPV(int carcod);
QVariantList ParametrosPedidosCarregamentoPV(int empresa, int carcod, bool bloqueados);

// carcod 0: candidates; otherwise the loading's orders. bloqueados: pvbloq "S" instead of "N".
QList<TPedidoCarregamentoPV> PedidosCarregamentoPV(int empresa, int carcod, bool bloqueados);
