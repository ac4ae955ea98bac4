#pragma once
// The basket production order of a proposal: one open order ("AA") whose item is the
// proposal's basket for the baskets to produce and whose raw materials are the proposal's items
// with their prices; the order's products are reserved in the same transaction. Sending a
// proposal to production checks, under row locks on the components' stock rows, that the stock
// available covers every component before it writes the order.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QList>
#include <QString>

inline const QString kPropostaJaProduzida = QStringLiteral("Proposta já enviada para produção!");
inline const QString kPropostaNaoAprovada = QStringLiteral("Proposta ainda não foi aprovada.");
inline const QString kAcaoOrdemProposta = QStringLiteral("INSERT - AUTOMATICO POR APROVACAO DA PROPOSTA");

struct ItemOrdemProposta {
    int procod = 0;
    Decimal qtde;      // quantity in one basket, already a whole number
    Decimal vl, percdesc, vlven;
};

namespace OrdemProposta {

// A quantity as a whole number: half-to-even when `arredondarPar`, else its whole part.
Decimal QuantidadeInteira(const Decimal &q, bool arredondarPar);
// The proposal's items in the window's order with their quantities made whole.
QList<ItemOrdemProposta> Itens(int cbpropcod, bool arredondarPar);
// Writes the order of `baskets` baskets of `cesta` for the proposal and reserves its products,
// in the caller's transaction; answers the order code.
int Gerar(int cbpropcod, int cesta, const QList<ItemOrdemProposta> &itens, int cestas);
// The critique of the stock for `cestas` baskets ("** Produto (...) ... com estoque
// insuficiente." and "[Qt.Ven: ..., Qt.Estoque: ...]" lines, CR LF after each); empty when it
// covers them. Locks the components' stock rows of the company until the transaction ends.
QString CriticaEstoque(const QList<ItemOrdemProposta> &itens, int cestas);
// Sends an approved proposal to production in one transaction: refuses a proposal not
// approved, one already sent, a stock that does not cover the baskets ("Crítica: ..."); answers
// the order code.
int Produzir(int cbpropcod, int cestas);

} // namespace OrdemProposta
