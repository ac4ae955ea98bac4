#pragma once
// Received cheques returned by the bank and re-presented. A return debits from the box that
// holds the cheque what its live credit movement put there (nothing when none), on the row's
// return date, which that box must still accept; the cheque becomes open again under the
// returned-cheque charge type (or "DR", re-presentable, when asked with a reason that allows
// it), held by the box typed, and its customer is blocked. Every status change is conditional
// on the status read under the row's lock; each run is one transaction.
#include <QDate>
#include <QList>

class TBancoDados;

struct TChequeDevolvido {
    int doccod = 0;
    int motivo = 0;              // tdvchcod
    QDate data;                  // the return date: the debit's conciliation date
    bool reapresentar = false;   // "DR" instead of "LA"
};

class TServicoDevolucaoCheques {
public:
    explicit TServicoDevolucaoCheques(TBancoDados *banco = nullptr) : m_banco(banco) {}

    // The logged company's settled, anticipated or in-custody cheques returned; raises the
    // refusal with nothing written.
    void Devolver(int caixa, const QList<TChequeDevolvido> &cheques);
    // The re-presentation mark of a row: the refusal, or empty when it may be ticked.
    QString PodeReapresentar(int motivo) const;
    // Returned re-presentable cheques ("DR") of the logged company re-presented ("RE").
    void Reapresentar(const QList<int> &cheques);

private:
    TBancoDados *m_banco;
};
