#pragma once
// The selection of the bank-slip print window: the receivable instalments of invoices (mode
// "Não") or the documents effectivation made of them (mode "Sim"), charge types of kind "BO",
// of the company; the typed filters bound, the value searched as text with its wildcards
// escaped. Column order of the first four is the slip printer's contract.
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QString>

struct TFiltrosBoletos {
    bool efetivados = false;   // "Efetivada": "Sim"
    int carregamento = 0, cobranca = 0, cliente = 0;
    QString notaFiscal, valor;
    bool qualquerData = true;
    int tipoData = 1;          // 0 "D.Lanc", 1 "D.Venc"
    QDate de, ate;
};

// The slips (values: the company, then the filters').
TFiltroSQL SQLBoletos(const TFiltrosBoletos &f, int empresa);
// The banks of the same selection: tcban, tcdes.
TFiltroSQL SQLBancosBoletos(const TFiltrosBoletos &f, int empresa);
