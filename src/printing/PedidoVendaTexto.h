#pragma once
// The dot-matrix copy of sales orders ("PEDIDO_VENDA"), 135 columns: place and date,
// order, seller, payment, customer and note, the items and the totals, every selected order
// in turn with a form feed between them. The layout key "lay0002" (exactly) adds the
// product's reference column; any other key prints the standard copy.
#include "framework/core/Decimal.h"
#include "printing/FiltroImpressao.h"
#include "printing/LinhasTexto.h"

#include <QDateTime>
#include <QList>
#include <QString>

class TSaidaTexto;

struct TItemPedidoTexto {
    int procod = 0;
    QString proref;
    QString prodes;
    QString uvedes;
    QString un;
    Decimal vlven;
    Decimal qtde;
    Decimal qtdeate;
    Decimal vltotal;
};

struct TPedidoTexto {
    int pvcod = 0;
    QDateTime cadastro;
    QString vendedor;
    int plpgcod = 0;
    QString plpgdes;
    QString tcdes;
    QString opnfdes;
    int cliente = 0;
    QString clides, cnpj, fantasia, ie;
    int loccod = 0;
    QString locdes, mundes, uf;
    QString obsped;
    Decimal vltotal;
    Decimal vltotalate;
    QList<TItemPedidoTexto> itens;
};

struct TDadosPedidoTexto {
    QString municipioEmpresa;
    QList<TPedidoTexto> pedidos;
};

// P_PVCOD selects the orders (pvcod), P_EMP the company (pvempparcod, the logged one).
TDadosPedidoTexto LerDadosPedidoTexto(const TFiltroImpressao &filtro);
void EscreverPedidoVendaTexto(const TDadosPedidoTexto &dados, const TCabecalhoTexto &cabecalho, bool referencia, TSaidaTexto &saida);
// "Cuiabá, 15 de dezembro de 2026".
QString LocalDataPedido(const QString &municipio, const QDate &data);
