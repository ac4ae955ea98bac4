/*
 * Fills the E360 amounts from sums handed in and works out the E350 due date, reading no database
 * and keeping no state.
 */
#include "books/lfpd/ApuracaoLFPD.h"

QList<Decimal> ValoresE360(const TSomasApuracaoLFPD &s, bool tare)
{
    QList<Decimal> v(22);   // v[1] .. v[21]
    v[1] = s.saida;
    v[2] = tare ? s.tare : Decimal(0);
    v[3] = tare ? s.entrada : Decimal(0);
    v[4] = v[1] + v[2] + v[3];
    v[5] = s.entrada;
    v[6] = s.outrosCreditos;
    v[7] = tare ? s.saida : Decimal(0);
    v[8] = v[5] + v[6] + v[7];
    v[9] = s.saldoCredor;
    v[10] = v[8] + v[9];
    // One of v[11] and v[12] is zero at least: debits 100 against credits 130 give 30 and 0, the
    // reverse gives 0 and 30.
    v[11] = v[4] > v[10] ? Decimal(0) : v[10] - v[4];
    v[12] = v[10] > v[4] ? Decimal(0) : v[4] - v[10];
    v[13] = Decimal(0);
    v[14] = v[12] - v[13];
    v[15] = Decimal(0);
    v[16] = s.saidaSTInterna;
    v[21] = s.saidaSTInterestadual;
    return v.mid(1);
}

QDate VencimentoObrigacoesLFPD(const QDate &fimPeriodo)
{
    // addMonths clamps to the month's last day, so 31 January gives 28 or 29 February and the due
    // month is not skipped.
    const QDate proximo = fimPeriodo.addMonths(1);
    return QDate(proximo.year(), proximo.month(), 21);
}
