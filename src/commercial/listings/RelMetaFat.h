#pragma once
// The listing "META DE FATURAMENTO": every invoiced order (current status "FT") that passed
// through "AP" (confirmation), "AA" (approval) and "FT" (invoicing) and has invoice items, with
// its customer, the three dates, the invoice and the order value, optionally for one seller
// and within a confirmation and an invoicing period; the total at the end. The dates and the
// seller are bound. The page is drawn at the positions of the old form, in inches.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class TPaginaDesenhada;

struct TFiltroRelMetaFat {
    bool qualquerDataVenda = false;
    QDate vendaDe, vendaAte;
    bool qualquerDataFaturamento = false;
    QDate faturamentoDe, faturamentoAte;
    int vendedor = 0;
    // "Nenhum", "Data de Confirmação", "Data de Aprovação", "Data de Faturamento", "Cliente",
    // "Valor", "Nota Fiscal", "Pedido"
    enum Ordem { Nenhum, Confirmacao, Aprovacao, Faturamento, Cliente, Valor, NotaFiscal, Pedido } ordem = Nenhum;
};

TFiltroSQL SQLRelMetaFat(const TFiltroRelMetaFat &filtro);

struct TLinhaRelMetaFat {
    int pvcod = 0, clicod = 0, nfinfnum = 0, rcacod = 0;
    QString clides, rcades;
    Decimal valor;
    QDateTime dlan, dap, dft;
};

QList<TLinhaRelMetaFat> LerRelMetaFat(const TFiltroRelMetaFat &filtro);

struct TCabecalhoRelMetaFat {
    QString empresa;    // the company's name
    QString data;       // "Town, 15 de dezembro de 2026"
    QString vendedor;   // the seller's name when one was typed (the line "VENDENDOR:")
    bool comVendedor = false;
};

// Rows of a page: the line index runs from 7 (1.75 in) while it has not passed 40.
inline constexpr int kPrimeiraLinhaRelMetaFat = 7;
inline constexpr int kUltimaLinhaRelMetaFat = 40;

// Draws the listing in centimetres (the positions of the old form converted from inches):
// the header on every page, the rows, and the rule, "Total:" and the sum at the end.
void DesenharRelMetaFat(TPaginaDesenhada &pagina, const TCabecalhoRelMetaFat &cabecalho, const QList<TLinhaRelMetaFat> &linhas);
