#pragma once
// What the order separation maps (layouts 2, 3 and 4 of "MAPA_SEP_PED") print: the orders
// the filter selects (not excluded, of the logged company), each with its customer,
// representative, route and values, and their items, all read before anything is written.
// The order codes are bound as an integer array.
#include "framework/core/Decimal.h"
#include "printing/FiltroImpressao.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

struct TItemMapaPedido {
    QString endereco;    // estendresumido, else the stock row's address (estend)
    int procod = 0;
    QString prodes;      // prodes + " " + pviuvedes
    Decimal qtde;
    Decimal qtdeate;
    QString proref;
    QString un;
    Decimal vlven;
    Decimal vlunit;      // pvivlven / pviuvemult
    QString fr;          // "(FRACIONADO)" when proqem is set and differs from the item's multiple
};

struct TPedidoMapaPedido {
    int pvcod = 0;
    QDateTime cadastro;
    int qtdeItens = 0;
    int plpgcod = 0;
    QString plpgdes;
    QString plpgcondicao;
    int opnfcod = 0;
    QString opnfdes;
    int cliente = 0;
    QString clides, clifan, clicnpj, cliie, clifone, clirua, clibai, clicep;
    QString ruaent, baient;
    QString mundes, uf;
    int rca = 0;
    QString rcades, rcafone, rcacel;
    int rotacod = 0;
    QString rotades;
    int locseq = 0;
    int loccod = 0;
    QString locdes;
    int carregamento = 0;
    Decimal vltotal;
    Decimal vltotalate;
    QString obsped;
    QString obsmapa;
    QList<TItemMapaPedido> itens;
};

struct TDadosMapaPedido {
    bool quebrarEndereco = false;   // conf.confquebraend "S"
    QString razaoEmpresa;           // the logged company's pardes
    QList<TPedidoMapaPedido> pedidos;
    QList<TItemMapaPedido> itens;   // every order's items in one list, in the list's order
};

// Layout 4 reads only orders programmed for today or earlier (pvdtprog) and lists every
// order's items in one list (itens, by address and description); the others read each
// order's items in that order.
TDadosMapaPedido LerDadosMapaPedido(const TFiltroImpressao &filtro, bool somenteProgramados);
