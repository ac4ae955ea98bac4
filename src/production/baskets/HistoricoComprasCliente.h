#pragma once
// "Histórico de Compras do Cliente" of the basket proposal window: the invoices (sd.vw_fat) of
// the proposal's customer in a period, of one company or of every one, newest first, each with
// its value (a return with the value returned), and the items of one invoice. A proposal
// without a registered customer lists the invoices of every customer. Company, customer and
// dates are bound values.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>

struct TFiltroHistoricoCompras {
    QString empresa;   // the "Empresa" text: empty for every company
    QDate de, ate;
    int cliente = 0;   // the proposal's registered customer; 0: every customer
};

struct TNotaHistoricoCompras {
    int fat_nf_cod = 0;
    int fat_par_cod = 0;
    QString fat_par_des;
    QDate fat_nf_dtemi;
    int fat_emp_cod = 0;
    int fat_nf_num = 0;
    QString fat_nf_serie;
    Decimal fat_vl;
    QString fat_nf_sta;
    int fat_opnf_cod = 0;
    QString fat_opnf_des;
    QString fat_opnf_tipo;
};

struct TItemHistoricoCompras {
    int procod = 0;
    QString prodes;
    QString nfipuveun;
    Decimal nfiqtde;
    bool temValorUnitario = false;   // false for a quantity 0
    Decimal v_un;
    Decimal nfivt;
};

TFiltroSQL SQLHistoricoCompras(const TFiltroHistoricoCompras &f);
QList<TNotaHistoricoCompras> ConsultarHistoricoCompras(const TFiltroHistoricoCompras &f);
// The items of the invoice, in their order.
QList<TItemHistoricoCompras> ItensNotaHistoricoCompras(int nfcod);
