#pragma once
// Brings a cancelled outgoing invoice back into force, in one transaction: the status it held
// before the cancellation (its history gains that row back), its order approved again, each
// item and batch taken out of stock again, its receivable title re-activated. The checks run
// first without locks (the window's messages) and again inside the transaction, with the
// invoice and the stock rows locked, so a second reversal or a stock taken meanwhile is
// refused and nothing is written.
#include <QString>
#include <functional>

// Re-activates the receivable title (code, company) inside the caller's transaction; raises
// when refused (a closed cash box). The finance module provides it.
using TReativacaoTituloNota = std::function<void(int titulo, int empresa)>;
void DefinirReativacaoTituloNota(TReativacaoTituloNota reativacao);

class TEstornoCancelamentoNF {
public:
    // The caption written into each stock movement.
    static inline const QString TituloJanela = QStringLiteral("ESTORNO DE CANCELAMENTO DE NOTA FISCAL [V15.5.18.1]");

    explicit TEstornoCancelamentoNF(int nfcod);

    // The checks of the window (order invoiced again, stock of each item); the first refusal
    // as a message, or "" when the reversal may go on.
    QString PodeEstornar() const;
    // The reversal; raises "Erro ao estornar Nota. \r\n" + the reason, nothing written.
    void Estornar();

private:
    // The refusals that depend on the invoice's state (not cancelled, NF-e cancelled or voided
    // at the tax authority) and the two checks; forUpdate locks the stock rows.
    QString verificar(bool travar) const;
    int m_nfcod;
};
