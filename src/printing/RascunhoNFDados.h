#pragma once
// What the draft invoices print, read from the database: the one selection of invoices every
// layout reads (the logged company's invoices other than "EX", in loading, party and number
// order, with the print manager's four filter columns P_CARCOD, P_NFCOD, P_PVCOD and P_STA
// bound as typed filters), and the data of each invoice (customer, instalments, items, seller,
// locality, order notes). The customer is read once while consecutive invoices share the party.
#include "printing/FiltroImpressao.h"
#include "printing/RascunhoNFTexto.h"

#include <QList>

// Which invoices: given by code, or the print manager's filter over the company's invoices.
struct TSelecaoRascunhoNF {
    int empresa = 0;
    QList<int> notas;            // when not empty: these codes (still only the company's)
    TFiltroImpressao filtro;     // P_CARCOD, P_NFCOD, P_PVCOD, P_STA

    static TSelecaoRascunhoNF Notas(int empresa, const QList<int> &notas);
    static TSelecaoRascunhoNF Filtro(int empresa, const TFiltroImpressao &filtro);
};

// Whether the selection has an invoice.
bool ExisteRascunhoNF(const TSelecaoRascunhoNF &selecao);

// The codes of the selected invoices, in print order.
QList<int> NotasRascunhoNF(const TSelecaoRascunhoNF &selecao);

class TLeitorRascunhoNF {
public:
    // Every selected invoice with its data, in print order.
    QList<TNotaRascunho> ler(const TSelecaoRascunhoNF &selecao);
    // How many times the customer was read in the last run.
    int leiturasCliente = 0;
};
