#pragma once
// Reconciliation of card (and factoring) documents: the operator's fee of a document as a
// percentage, a fee value or a net value, and the posting of the marked documents. Each
// reconciled document becomes "BA" with its history row; a credit cash movement of type "BR"
// goes into the bank cash box, reconciled on the payment date, and the fee a debit on the
// card-fee account of confconta (unless the charge type posts the net value). One
// transaction: the cash box is locked and its closing checked, each document locked and read
// again, so two workstations never reconcile one document twice.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

// What the user typed last in a row: the others follow from it.
enum class TColunaTaxaCartao { Percentual, Taxa, Liquido };

struct TTaxaCartao {
    Decimal valor;        // docv
    Decimal percentual;   // doctaxacartao
    Decimal taxa;         // vltaxa
    Decimal liquido;      // vlliq
};

// The fee of the charge type's percentage for a document's value.
TTaxaCartao TaxaCartaoProposta(const Decimal &valor, const Decimal &percentual);
// The fee, net and percentage after the user typed the column's value.
void RecalcularTaxaCartao(TColunaTaxaCartao coluna, TTaxaCartao &t);

struct TDocumentoConciliacao {
    int empresa = 0, codigo = 0;
    Decimal percentual, taxa;
    QDate pagamento;
};

struct TFiltroConcCartao {
    int empresa = 0;
    int tipoData = 1;            // 0 issue date, 1 due date, 2 payment (reconciliation) date
    bool qualquerData = false;
    QDate de, ate;
    QString documento, notaFiscal;
    int cliente = 0, grupo = 0, cobranca = 0;
    bool factory = false;        // "Factory" instead of "Cartão"
    int ordem = 0;               // Dt.Vencimento, Dt.Emissão, Nota Fiscal, Nº Documento, Cliente
    int caixaBaixa = 0, funcionarioBaixa = 0;   // reconciled list only
};

// The documents still to reconcile (open card or factoring documents of the company) and the
// reconciled ones, with their values in order; the fee proposed from the charge type.
std::pair<QString, QVariantList> ConsultaDocumentosConciliar(const TFiltroConcCartao &f);
std::pair<QString, QVariantList> ConsultaDocumentosConciliados(const TFiltroConcCartao &f);

class TConciliacaoCartao {
public:
    explicit TConciliacaoCartao(TBancoDados *banco = nullptr);

    // The card-fee account (confconta.confcontataxacartao), 0 when none is set.
    int ContaTaxaCartao() const;
    // Reconciles the documents into the bank cash box; raises Excecao with the refusal and
    // leaves everything as it was.
    void Conciliar(const QList<TDocumentoConciliacao> &documentos, int caixa);

private:
    TConexaoServico m_conexao;
};
