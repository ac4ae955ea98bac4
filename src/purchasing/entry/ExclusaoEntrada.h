#pragma once
// The deletion of an entry invoice ("&Excluir" of the entry window), without windows: the
// questions and refusals, then one transaction that locks the invoice and reads its status
// again, takes its stock out again (movements, pending quantities, lots), gives the quantity
// back to the purchase order and takes it off the blocked stock, rebuilds the products' last
// entry from the previous entry (or resets it), deletes its payables, instalments, documents,
// other documents and blind receiving, lowers a customer return's credit by what its save
// added, puts its order back to "AA" when no other live entry holds it, marks it "EX" and
// recomputes the blocked stock. Any refusal or failure leaves everything as it was.
#include <QString>
#include <functional>

class TServicoExclusaoEntrada {
public:
    explicit TServicoExclusaoEntrada(int nfcod);

    // the window's title caption, the movements' origin
    QString Origem = QStringLiteral("ENTRADA DE MERCADORIA [v26.06.03.01]");
    int Empresa;        // the logged company by default
    int Funcionario;    // the logged user's employee by default
    // a Yes/No question; empty: every question answered Yes
    std::function<bool(const QString &)> Perguntar;

    // The questions, the checks and the deletion. False when a question was answered No
    // (nothing done); raises with the refusal's or the database's text.
    bool Excluir();

    static QString MensagemSucesso() { return QStringLiteral("Nota Excluída."); }

private:
    int m_nfcod;
};

// The entry window's "excluir" action: the deletion with the standard questions and
// messages ("Nota Excluída." as an information, any refusal as a warning). True when the
// invoice was deleted.
bool ExcluirNotaEntradaComMensagens(int nfcod, const QString &origem);

// The payables an entry raised (its own title and its other documents' expense titles: cpr
// by cprnfcod), their instalments and finance documents, and its other documents (nfod),
// inside the caller's transaction.
void ExcluirContasNotaEntrada(int nfcod, int empresa);
