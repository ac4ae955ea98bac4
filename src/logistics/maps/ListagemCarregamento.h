#pragma once
// The loading listing, headless: the customers whose invoices carry a loading (each once) and
// the items of all of a customer's invoices in it. Invoices of any status are listed.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

struct TClienteListagemCar {
    int cliparcod = 0;
    QString pardes;
};

struct TItemListagemCar {
    int nfinfnum = 0;
    QString nfinfserie;
    int nfippcod = 0;
    QString proref;
    int nfipprocod = 0;
    QString descricao;      // segment, brand and the packaging's sub-segment
    QString nfipuveun;
    Decimal nfiqtde;
};

QList<TClienteListagemCar> ClientesListagemCarregamento(int carregamento, int empresa);
QList<TItemListagemCar> ItensListagemCarregamento(int carregamento, int cliente, int empresa);

// The code edit's statements: kind 1 checks a typed code (":0"), kind 2 lists (":0" the
// pattern); mapped loadings ("MP" row) of the company, neither excluded nor settled.
QString SQLPesquisaListagemCarregamento(int tipo, int empresa);
