#pragma once
// The retail cashier without its window: the invoices of counter orders with open
// instalments, the instalments of the marked ones, one proposed payment document per
// instalment, the amount and document rules, and the receipt written in one transaction
// (documents, their history, cash movements, links to every instalment, instalments settled).
// The receipt locks the instalments and refuses, writing nothing, when one was settled
// meanwhile elsewhere.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TConexaoServico;

// A row of the invoice list.
struct TNotaVarejo {
    QString apelido;
    int numero = 0;
    QString serie;
    int parceiro = 0;
    int empresa = 0;
    Decimal valor;
};

// An open instalment of a marked invoice, with what its title gives the documents.
struct TParcelaVarejo {
    int empresa = 0, titulo = 0, parcela = 0;
    QDateTime vencimento;
    Decimal valor;
    int cobranca = 0;
    QDateTime emissao;
    QString tipo;
    QString numeroDocumento;
    QVariant devedor, rca, conta, carteira, notaFiscal, arqRemessa, competencia, nossoNumero;
};

// A payment document: its defaults come from an instalment; the cashier may change the
// charge type, value, due date, number and bank.
struct TDocumentoVarejo {
    int empresa = 0;
    QString tipo;
    QDateTime emissao;
    QVariant devedor, rca, conta, carteira, notaFiscal, arqRemessa, competencia, nossoNumero;
    int cobranca = 0;
    Decimal valor;
    QDateTime vencimento;
    QString numero;
    QVariant banco;   // null: none
    QString agencia, contaCorrente;
    // after the save
    int codigo = 0;
    QString status;
};

// The amounts of the "Recebimento" tab.
struct TValoresVarejo {
    Decimal valor, lancado, desconto, diferenca, pago, troco;
    // "Diferença" and "Troco" from the others.
    void recalcular();
};

// The invoices of counter orders of the company with an open instalment.
QList<TNotaVarejo> NotasCaixaVarejo(const TConexaoServico &conexao, int empresa);
// The open instalments of the marked invoices, by title and number.
QList<TParcelaVarejo> ParcelasNotasVarejo(const TConexaoServico &conexao, const QList<TNotaVarejo> &marcadas);
// A new document with the defaults of the instalment (value and due date empty).
TDocumentoVarejo DocumentoPadraoVarejo(const TParcelaVarejo &parcela);
// One document per instalment, with its charge type, value and due date.
QList<TDocumentoVarejo> DocumentosPropostosVarejo(const QList<TParcelaVarejo> &parcelas);
// The amounts of a new proposal: everything equal to the instalments' sum, no discount.
TValoresVarejo ValoresPropostosVarejo(const QList<TParcelaVarejo> &parcelas);
Decimal SomaDocumentosVarejo(const QList<TDocumentoVarejo> &documentos);

// Every failing amount rule's message, in order (empty: the amounts allow the save).
QStringList ValidarValoresVarejo(const Decimal &diferenca, const Decimal &desconto);
// The first failing document rule's message (empty: every document is complete).
QString ValidarDocumentosVarejo(const TConexaoServico &conexao, const QList<TDocumentoVarejo> &documentos);

// Writes the receipt in one transaction at the receipt's date and time on the cash box:
// raises (nothing written) when the cash box is closed for the date or an instalment is no
// longer open. Returns the documents with their codes and statuses.
QList<TDocumentoVarejo> GravarEfetivacaoVarejo(const TConexaoServico &conexao, const QList<TParcelaVarejo> &parcelas,
                                               QList<TDocumentoVarejo> documentos, int caixa, const QDateTime &recebimento);
