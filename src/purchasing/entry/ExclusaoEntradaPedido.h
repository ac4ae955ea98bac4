#pragma once
// The deletion of an entry against a purchase order ("&Excluir" of its window), in one
// transaction: the invoice row locked, every item's stock taken out again ("S" movements,
// the blocked quantity of an entry not yet updated), the product's cost and last entry put
// back from the entries before it, the lots lowered in the invoice's company, the payables
// with their documents, the instalments, other documents, items, lot lines, status history
// and header removed, the blocked and reserved quantities corrected, and the order back to
// "AA" with nothing entered. Any refusal or failure leaves everything as it was.
#include <QString>
#include <functional>

class TServicoExclusaoEntradaPedido {
public:
    TServicoExclusaoEntradaPedido(int numero, const QString &serie, int parceiro, int empresa, int funcionario);

    // a Yes/No question; empty: every question answered No
    std::function<bool(const QString &)> Perguntar;

    // The questions, the stock check and the deletion. False when a question was answered No;
    // raises with the refusal or with "Ocorreu erro ao tentar excluir nota." and the database's text.
    bool Excluir();
    // The stock an updated entry released must still be free; raises the product's message.
    void VerificarEstoqueExclusao() const;

    static QString MensagemSucesso() { return QStringLiteral("Nota Excluída."); }

private:
    void excluirNota();
    int m_numero, m_parceiro, m_empresa, m_funcionario;
    QString m_serie;
};
