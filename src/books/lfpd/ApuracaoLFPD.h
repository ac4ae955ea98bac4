#pragma once
// The ICMS apuração of record E360 from its sums, and the due date of the obligations (E350).
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>

struct TSomasApuracaoLFPD {
    Decimal saida, entrada, tare, saidaSTInterna, saidaSTInterestadual;
    Decimal outrosCreditos, saldoCredor;    // the window's "Outros créditos" and "Saldo credor"
};

// The 21 values of E360, 01 to 21; under TARE the TARE debit and the reversals count.
QList<Decimal> ValoresE360(const TSomasApuracaoLFPD &s, bool tare);
// Day 21 of the month after the period's end.
QDate VencimentoObrigacoesLFPD(const QDate &fimPeriodo);
