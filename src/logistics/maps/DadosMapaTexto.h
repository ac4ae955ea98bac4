#pragma once
// What a text separation map prints, read once before the two passes: the company's map
// settings, the loading row and its totals, the vehicle, the gross weight, the routes, the
// items, the order notes and the locality summary. A loading (code > 0) or a list of orders
// (code below 1) selects the orders; lists are bound as integer arrays.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct TItemMapaTexto {
    int pvcod = 0;          // layout 11 only
    int procod = 0;
    QString prodes;
    Decimal qtde;
    QString estend;
    QString proref;
    QString proun;
    QString fr;             // "(FRACIONADO)" when the packaging multiplier differs from proqem
    Decimal preco;          // f_vv: narrow layouts
    Decimal precomedio;
};

struct TLocalidadeMapaTexto {
    int loccod = 0;
    QString locdes;
    QString uf;
    int qtdepedidos = 0;
    int qtdeentregas = 0;
    Decimal valor;
    Decimal peso;
};

// The heading of an order in layout 11.
struct TPedidoMapaTexto {
    int loccod = 0;
    QString locdes;
    int rcacod = 0;
    QString rcades;
    int clicod = 0;
    QString clides;
    QString clifan;
};

struct TDadosMapaTexto {
    int layout = 0;
    int empresa = 0;
    int carregamento = 0;            // below 1: the order list
    QList<int> pedidos;

    // settings of the current company
    bool imprimirResumo = false;     // confimpsummapsep
    bool imprimirObs = false;        // confimpobsmapsep
    bool quebrarEndereco = false;    // confquebraend
    bool qtdeFracionada = false;     // conf_usa_qtde_frac (layout 1)
    bool ordemDescricao = false;     // conf_ordem_map 1: items by address and description

    QString nomeEmpresa;
    QString usuario;                 // login, upper case
    QDateTime emissao;

    // The heading of the print manager's map on the file route: line 5 also counts the item
    // rows (and gives the first order's payment plan on an order map); an order map's user
    // line is 53 wide. The loading windows' own map keeps its heading.
    bool cabecalhoGerenciador = false;

    QDateTime dataHoraCarregamento;  // the MT history row or the loading's creation (the first order's time)
    int primeiroPedido = 0;
    int planoPrimeiroPedido = 0;     // pvplpgcod of the first order
    Decimal valor;                   // of the loading, or of the listed orders
    Decimal peso;
    Decimal volume;
    QString veides;
    QString veiplaca;
    Decimal pesoBruto;
    bool clienteBL = false;
    QString linhaBL;                 // "Cliente: ... Nota Fiscal: n-s"
    QStringList rotas;
    QList<TItemMapaTexto> itens;
    QList<QPair<int, QString>> notas;
    QList<TLocalidadeMapaTexto> localidades;
    QMap<int, TPedidoMapaTexto> cabecalhosPedido;   // layout 11

    bool porPedidos() const { return carregamento < 1; }
};

// Reads everything a layout prints. Layout 0 with a loading code below 1 needs at least one
// order; a database error or an empty list raises (nothing has been written yet).
// cabecalhoGerenciador: the print manager's heading (see TDadosMapaTexto).
TDadosMapaTexto LerDadosMapaTexto(int layout, int empresa, int carregamento, const QList<int> &pedidos,
                                  bool cabecalhoGerenciador = false);

// Whether the loading may still be mapped (not "EX", "AT" or "EF").
bool CarregamentoDisponivelMapa(int carregamento, int empresa);

// "(12, 13)", "0,123,456", "7" as codes; anything but integers separated by commas raises
// "Lista de códigos inválida: ...". Parentheses around the list (one or more pairs) are allowed.
QList<int> LerListaCodigosMapa(const QString &texto);
