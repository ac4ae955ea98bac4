#pragma once
// Paying a supplier's payables with received cheques, in one transaction recorded in pagdoc:
// payables total not above the cheques total settles both sides (an excess of cheques becomes
// an open "CRO" on the company itself); above it, the payables are replaced ("RN") by one
// settled "CPF" per cheque and an open "CPF" of the remainder, all linked in cde to the
// replaced instalments, and the cheques are settled. Settlements go through TDMDoc (status
// re-read under the lock, each payment date against its box's closing).
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class TBancoDados;

struct TDocumentoPagamento {
    int doccod = 0;
    Decimal desconto, juros;
    QDate pagamento;
    // The cells typed in the grid, written with the operation (and used by its settlement and
    // movements); an invalid value keeps what the document holds.
    QVariant notaFiscal{}, numero{}, banco{}, agencia{}, contaCorrente{}, conta{}, cobranca{};
};

// The difference document's data, required when the totals differ.
struct TDiferencaPagamento {
    int cobranca = 0, conta = 0, centroCusto = 0, caixa = 0, banco = 0;
    QDate vencimento;
    QString numero, agencia, contaCorrente;
};

class TServicoPagamentoDocumentos {
public:
    explicit TServicoPagamentoDocumentos(TBancoDados *banco = nullptr) : m_banco(banco) {}

    // The operation's code; raises the refusal with nothing written. A side grouped
    // ("Agrupa Lançamento") that settles gets one cash movement for all its documents, with no
    // document code and their codes in its note; its documents must be neither anticipated nor in
    // custody, of one charge type and, for slips and cheques, of one number.
    int Pagar(int caixaPagar, int caixaReceber, const QList<TDocumentoPagamento> &pagar, const QList<TDocumentoPagamento> &receber,
              const TDiferencaPagamento &diferenca, bool agruparPagar = false, bool agruparReceber = false);

private:
    TBancoDados *m_banco;
};
