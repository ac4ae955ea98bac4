#pragma once
// "Importar Proposta": a new order filled from a proposal (pi, pii) of its customer: the
// proposal's note, the company's order note, and each proposal item priced and added as a
// typed one would be. Any failure raises; the window then gives the new order up.
#include "framework/core/Excecao.h"

#include <QString>
#include <functional>

struct TContextoItemPedido;

class ErroImportacaoProposta : public Excecao {
public:
    using Excecao::Excecao;
};

// The pick list: the company's open proposals ('AA') of the customer that no live order
// (status other than 'EX') has imported. Bound: :0 the code pattern, :1 customer, :2 company.
QString SQLPesquisaPropostas();

struct ObservacoesProposta {
    QString notaFiscal;   // the proposal's note (piobs)
    QString pedido;       // the company's note for orders from proposals (conf.confpvobsprop)
};

// Imports the proposal into the new order of the context (its rep and customer given): in one
// transaction pvpropcod, then each item (the product's packaging of kind 'P', the quantity as
// a whole number) priced at the order's price and written. A proposal without items, an item
// without a price or refused by the item checks raises and nothing stays.
ObservacoesProposta ImportarProposta(const TContextoItemPedido &ctx, int proposta, const std::function<bool(const QString &)> &confirmar);
