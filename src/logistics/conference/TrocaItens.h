#pragma once
// The swap of goods of a mapped loading: substitute lines turned into order quantities (added
// to the order's item of that product and packaging, or a new item priced like the replaced
// one), stock reserved for them, one "TROCADO" history row per order and the orders' loaded
// value recomputed, in one transaction.
#include "framework/core/Decimal.h"
#include <QString>
#include <vector>

struct TLinhaTroca {
    int Pedido = 0;
    int Produto = 0;            // substitute
    int Embalagem = 0;          // substitute's packaging (sseg code)
    QString Unidade;
    Decimal Multiplo;
    Decimal Quantidade;
    int ProdutoTrocado = 0;     // the order item it replaces
    int EmbalagemTrocada = 0;
};

// Sales units of the packaging available in the company's stock, truncated.
Decimal EstoqueDisponivelTroca(int empresa, int produto, int embalagem);

// The checks of one line's quantity against the stock figure shown; empty when it passes.
// A fractional quantity is refused: it would be written whole and reserved fractional.
QString ValidarQuantidadeTroca(const Decimal &quantidade, const Decimal &estoque);

// The stock figure shown for a substitute: the available sales units, less the base units the
// lines already entered for the same product take, giving back what the line being edited
// (same order, substitute and replaced item) holds; truncated. Nothing subtracted when the
// multiple is 0.
Decimal EstoqueFiguraTroca(const Decimal &disponivel, const Decimal &multiplo, const std::vector<TLinhaTroca> &linhas,
                           const TLinhaTroca &atual);

// Empty when saved; else the message, nothing written.
QString GravarTrocaItens(int empresa, int carregamento, const std::vector<TLinhaTroca> &linhas);
