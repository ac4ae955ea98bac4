#pragma once
// "Salv.Como" of the basket proposal: a saved proposal copied into a new, unsaved one. The
// header keeps the source's conditions, customer, reference basket, observations for the
// customer and for the separation and its scheduled date; the copy is pending, without
// discount and without the invoice observation. Its items are read again from the database
// and priced at today's prices under the copy's conditions (the proposal pricing rule, a
// customer not registered pricing as 0); a product without a sold main packaging or without a
// stock row in the current company is left out. Value and sale value are the sum of quantity
// x price of the copied items. Nothing is written: the copy is saved as any new proposal.
#include "production/baskets/ServicoProposta.h"

inline const QString kCopiaPropostaEmEdicao = QStringLiteral("Necessário gravar dados antes de copiar proposta.");
inline const QString kCopiaPropostaSemItens = QStringLiteral("Necessário buscar proposta de referência para copiar");

class TServicoCestaPropCopiarProposta {
public:
    // The window's state: whether its proposal is being inserted or edited, the code of the
    // proposal shown and its items. Refuses (Excecao) while editing and without items.
    TServicoCestaPropCopiarProposta(bool cabecalhoEmEdicao, int cbpropcod, const QList<ItemProposta> &itens);

    // Fills the copy: first the header, then each item. On an error the copy holds what was
    // filled so far and the error propagates.
    void Executar(PropostaCesta &copia) const;
    PropostaCesta Executar() const;

private:
    int m_cbpropcod = 0;
};
