#pragma once
// The order search of the order window ("&Buscar"): at most 200 telesales and sales-force
// orders, newest first, under the dialog's filters; the typed text of the search column is a
// parameter (PadraoPesquisa), every code a parameter, the search column one of a fixed list.
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QString>

struct FiltroBuscaPedido {
    QDate inicio;                  // period (ignored with qualquerData)
    QDate fim;
    bool qualquerData = false;
    bool orcamento = true;         // 'AP'
    bool bloqueado = true;         // 'AB'
    bool aprovado = true;          // 'AA'
    bool separando = true;         // 'MP'
    bool montado = true;           // 'MT'
    bool faturado = false;         // 'FT'
    bool somenteBloqueadoAuto = false;
    bool somenteComObservacao = false;
    int cliente = 0;
    int rca = 0;
    int carregamento = 0;
    int empresa = 0;
    int nota = 0;
    int localidade = 0;
    int canal = 0;                 // 0 all, 1 'TL', 2 'FV'
    bool operacaoG = true;
    bool operacaoGC = true;
    bool operacaoC = true;
};

// The dialog's default: the last 7 days up to hoje, every status but invoiced.
FiltroBuscaPedido FiltroBuscaPedidoPadrao(const QDate &hoje);
// Status text of the list: 'OR' "ORÇAMENTO", 'AP' "PENDENTE", 'AB' "BLOQUEADO", 'AA'
// "APROVADO", 'MP' "SEPARANDO", 'MT' "MONTADO", 'FT' "FATURADO", any other unchanged.
QString TextoStatusBuscaPedido(const QString &status);
// The columns the user may search by (their aliases in the list).
bool ColunaBuscaPedidoValida(const QString &coluna);
// The list's SELECT with its values; coluna the search column (refused unless valid), texto
// what the user typed in it.
TFiltroSQL ConsultaBuscaPedido(const FiltroBuscaPedido &f, const QString &coluna, const QString &texto);
