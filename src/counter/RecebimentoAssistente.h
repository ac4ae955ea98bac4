#pragma once
// The receipt page of the cashier wizard without its window: the invoice's open instalments
// (the first one marked and proposed), the payment documents typed one by one and kept in
// memory, the proposal of what is left, and the settlement through the finance settlement
// service with the invoice's loading as soon as the documents cover the marked instalments. A
// settlement refused removes the document just typed and writes nothing.
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>

// A document typed on the entry panel.
struct TDocumentoRecebimento {
    QDate vencimento;
    int cobranca = 0;
    Decimal valor;
    int banco = 0;
    QString agencia, conta, numero;
};

class TRecebimentoAssistente {
public:
    explicit TRecebimentoAssistente(TBancoDados *banco = nullptr) : Desdobramento(banco) {}

    // The invoice's totals and open instalments; the first one marked and proposed.
    void CarregarRecebimento(int notaFiscal, int empresa);
    bool Aberto() const;   // an open instalment is left
    Decimal Total() const { return m_total; }          // the sum of the invoice's receivable titles
    Decimal TotalPago() const { return m_pago; }       // the documents linked to them
    Decimal Resta() const { return m_total > m_pago ? m_total - m_pago : Decimal(); }
    Decimal Troco() const { return m_pago > m_total ? m_pago - m_total : Decimal(); }
    Decimal TotalMarcado() const { return Desdobramento.TotalMarcado(); }
    Decimal TotalDocumentos() const;

    // The entry panel's proposal: the first marked instalment, then what is left of it.
    TDocumentoRecebimento Proposta;

    // Checks of the entry panel ("Informe o Caixa." ...), the first that fails raised.
    static void ValidarPagamento(int caixa, const TDocumentoRecebimento &d);
    // Adds the document; when the documents cover the marked instalments, settles them (true).
    // A refusal of the settlement removes this document and raises its message.
    bool ConfirmarPagamento(int caixa, const TDocumentoRecebimento &d);
    // Removes a typed document: a card one ("CCR", "CDB") is refused.
    void ExcluirDocumento(int linha);
    // The refusal of ExcluirDocumento alone, asked before the window's question.
    void VerificarExclusaoDocumento(int linha);
    // Double click on an instalment: its mark toggles; the title: every row marked or none.
    // The proposal becomes what the marked instalments leave after the documents.
    void MarcarParcela(int linha);
    void MarcarTodas(bool marcar);

    TDesdobramentoEfetivacao Desdobramento;

private:
    void ProporResto();
    int m_nota = 0;
    int m_empresa = 0;
    Decimal m_total;
    Decimal m_pago;
};

// Whether a charge type's document kind is paid by card.
bool EhDocumentoCartao(const QString &tctdoc);
