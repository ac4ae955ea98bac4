#pragma once
// Received cheques in custody: the cash movement of a custody (one per cheque, or one for a
// group), the custody itself (one transaction: every cheque re-read "LA" under its lock, each
// payment date checked against the box's closing), and its reversal, which commits cheque by
// cheque and lists at the end the cheques it could not reverse.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TBancoDados;
class TConexaoServico;

// What GerarMovimentoCaixaCustodia posts: side and kind ("CUSTÓDIA", or "ANTECIPACAO" for
// the anticipation variants), the amounts (sums when grouped) and the document's data.
struct TMovimentoCustodia {
    QString lado = QStringLiteral("RECEBER");
    QString tipo = QStringLiteral("CUSTÓDIA");
    bool agrupado = false;
    bool linhasSeparadas = false;
    int contaDesconto = 0, contaJuros = 0;   // 0: the account named for the kind
    int caixa = 0;
    Decimal valor, desconto, juros;
    QString numeroCheque;
    QString statusAntigo;
    int documento = 0;
    QVariant conta, centroCusto, cobranca;
    QDate pagamento;                         // the movement's conciliation date
    QString observacao;                      // grouped: the invoice numbers, separated by ","
    QList<int> documentos;                   // grouped: every document of the movement
};

// Posts the movement(s) inside the caller's transaction and links the documents to the last
// one. Nothing when the charge type does not post to cash or the old status is "AN" or "CS";
// the last movement's code, or 0.
int GerarMovimentoCaixaCustodia(const TConexaoServico &conexao, const TMovimentoCustodia &m);

// The 10 % questions of the custody window: false for a document of value 0.
bool ExcedeDezPorCento(const Decimal &valor, const Decimal &parte);

// A document and its company.
struct TDocumentoEmpresa {
    int documento = 0;
    int empresa = 0;
};

struct TChequeCustodia {
    int doccod = 0;
    Decimal desconto, juros;
    QDate pagamento;
    // The cells the user edits, written with the custody and used by its movement; an invalid
    // value keeps what the document holds. The charge type must be a cheque's ("CH").
    QVariant banco{}, agencia{}, contaCorrente{}, numero{}, conta{}, cobranca{}, centroCusto{};
};

class TServicoCustodia {
public:
    explicit TServicoCustodia(TBancoDados *banco = nullptr) : m_banco(banco) {}

    // The logged company's cheques into custody in one transaction; raises the refusal with
    // nothing written.
    void Custodiar(int caixa, const QList<TChequeCustodia> &cheques, bool agrupar, bool cobrancasDistintas);

    // Reverses the custody of each cheque (logged company) in its own transaction, on the
    // custody movement's date or on the competence date given. The validation refusals raise
    // before anything is written; a cheque that cannot be reversed (box closed, account
    // missing, no longer in custody) is skipped: its text is in the list returned.
    QStringList EstornarCustodia(const QList<int> &cheques, bool mesmaData, const QDate &competencia);
    // Cheques of any company, each with its own: the closing test reads the cheque's company's
    // closing of the custody's box, the reversal movement is the logged company's.
    QStringList EstornarCustodiaPorEmpresa(const QList<TDocumentoEmpresa> &cheques, bool mesmaData, const QDate &competencia);

private:
    TBancoDados *m_banco;
};
