#pragma once
// "Vendas Acumuladas" of the basket proposal window: the invoiced sales (sd.vw_fat) of a
// company and period broken down by one dimension, one detail line per dimension value and
// company, and a total line that is always there. Each line: its share of the period's sales
// (in percent, two places), sales, their cost, returns, sales less returns, bonuses, exchanges
// and the sales of excluded invoices. Every sum rounds each line to two places first. Excluded
// invoices count only in the cancellations; returns are the returned value (fat_vl_dc).
// The dimension comes from a fixed table; the company and the dates are bound values.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The "Apresentação" choices, in the order of the list ("Data" first).
QStringList ApresentacoesVendasProposta();

struct TFiltroVendasAcumuladas {
    QString empresa;          // the "Empresa" text: empty for every company, else a company code
    QDate de, ate;
    int apresentacao = 0;     // index into ApresentacoesVendasProposta()
    bool maiorParticipacao = false;   // "Maior Participação": by share, else "Alfabética"
};

struct TLinhaVendaAcumulada {
    QString tipo;       // "D" detail, "T" total
    QString aprtitulo;
    QString aprcod;
    QString aprdes;
    Decimal part;
    Decimal part_classif;
    Decimal vl_fat;
    Decimal custo_fat;
    Decimal cmv;
    Decimal marg;
    Decimal vl_dc;
    Decimal vl_ven_apurada;
    Decimal marg_apurada;
    Decimal vl_bo;
    Decimal vl_tr;
    Decimal vl_canc;
};

// The company code of the "Empresa" text: 0 when empty; refuses (Excecao) a text that is not a
// whole number above 0.
int EmpresaFiltroVendas(const QString &texto);

// The statement; refuses a bad company text, missing dates and a dimension outside the table.
TFiltroSQL SQLVendasAcumuladas(const TFiltroVendasAcumuladas &f);
QList<TLinhaVendaAcumulada> ConsultarVendasAcumuladas(const TFiltroVendasAcumuladas &f);

// The "Empresa" filter of both analysis tabs: describe and list of companies.
QString SQLDescricaoEmpresaVendas();
QString SQLListaEmpresaVendas();
