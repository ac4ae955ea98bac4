#pragma once
// Approving a basket proposal, apart from any window: under a lock on the proposal with its
// status read again, in one transaction, the proposal becomes approved and its items become the
// composition of a basket: a new basket product registered from the company's basket defaults
// (mode "C") or the proposal's reference basket rewritten (any other mode), each with the
// price of the proposal's book; with baskets to produce, the basket order is opened and
// reserved in the same transaction. A failure leaves the proposal as it was. Disapproving
// puts an approved proposal that no live order holds back to pending.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

inline const QString kPropostaJaAprovada = QStringLiteral("Proposta já foi aprovada anteriormente.");
inline const QString kPropostaJaPendente = QStringLiteral("Proposta já está pendente.");

// What the two approval windows do differently.
struct OpcoesAprovacao {
    QString acao = QStringLiteral("UPDATE-APROVACAO PROPOSTA");   // the action stamped on the proposal
    bool arredondarPar = false;      // item quantities half-to-even; false: their whole part
    bool pesosDaComposicao = true;   // the basket packaging weights from its composition; false: 0
    Decimal volume = Decimal(1);     // volume of a new basket's packaging
    int cestasProduzir = 0;          // above 0: the basket order of that many
};

struct ResultadoAprovacao {
    int cesta = 0;    // the basket product registered or rewritten
    int ordem = 0;    // the order opened, 0 without one
};

inline const QString kMarqueAsPropostas = QStringLiteral("Marque as propostas.");

// A proposal marked in the bulk approval, with the baskets to produce (0: none).
struct PropostaMarcada {
    int cbpropcod = 0;
    int cestasProduzir = 0;
};

struct ResultadoLote {
    int aprovadas = 0;        // approvals committed
    QStringList falhas;       // "Proposta <code>: <message>", one per proposal that failed
};

namespace AprovacaoProposta {

// The options of the proposal window and of the bulk approval window.
OpcoesAprovacao OpcoesJanelaProposta();
OpcoesAprovacao OpcoesAprovacaoLote(int cestasProduzir);

ResultadoAprovacao Aprovar(int cbpropcod, const OpcoesAprovacao &opcoes);
void Desaprovar(int cbpropcod, const QString &acao = QStringLiteral("UPDATE-DESAPROVACAO PROPOSTA NA TELA PROPOSTA"));

// The bulk approval: each proposal in its own transaction, in the given order; a failure is
// kept by proposal and the others go on. Nothing marked: "Marque as propostas.".
ResultadoLote AprovarLote(const QList<PropostaMarcada> &marcadas);
// "Qt.Produz" typed: a whole number above 0, else the value it had.
int LerCestasProduzir(const QString &texto, int atual);

} // namespace AprovacaoProposta
