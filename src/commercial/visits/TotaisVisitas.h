#pragma once
// The eight counters under a visit list, computed in one pass over its rows.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

struct TLinhaTotalVisita {
    int cliente = 0;
    bool realizada = false;   // visitas_data_realizacao set
    bool prospect = false;    // tipocli "Prospect"
    int pedido = 0;           // visitas_cod_pedido (0: none)
    QString statusPedido;     // pvsta (empty: no order of the company)
    Decimal valorPedido;      // pvvt (0 when missing)
};

struct TTotaisVisitas {
    int visitasSelecionadas = 0;   // "Visitas Selecionadas"
    int visitasPendentes = 0;      // "Visitas Pendentes"
    int visitasRealizadas = 0;     // "Visitas realizadas"
    int clientesSelecionados = 0;  // "Clientes Selecionados"
    int prospects = 0;             // "Prospects"
    int clientesCompraram = 0;     // "Clientes que compraram"
    int pedidos = 0;               // "Pedidos de venda": orders not "EX", "NC", "RJ", "RE"
    Decimal valorPedidos;          // "Valor dos Pedidos": each of those orders once
};

TTotaisVisitas CalcularTotaisVisitas(const QList<TLinhaTotalVisita> &linhas);

// The counters as the edits show them ("#,##0", the value "R$ #,##0.00"), in the order above.
QStringList TextosTotaisVisitas(const TTotaisVisitas &t);
