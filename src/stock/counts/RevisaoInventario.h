#pragma once
// Corrections typed in the count control window while the inventory is open: an item's
// count 1 and accounting count, a lot line's count 1 and accounting count, each checked
// against the committed stock and written at once with its differences against the stock
// as listed. A finished inventory is never changed.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <optional>

struct TItemRevisao {
    int produto = 0;
    std::optional<Decimal> contagem1;
    std::optional<Decimal> contagem2;   // as stored; only checked
    std::optional<Decimal> contabil;
    Decimal estoque;                    // estqtde as listed
    Decimal estoqueContabil;            // estqtdecont as listed
};
void GravarItemRevisao(int inventario, const TItemRevisao &item, const void *dono);

struct TLoteRevisao {
    int produto = 0;
    int lote = 0;
    std::optional<Decimal> contagem1;
    std::optional<Decimal> contagem2;
    std::optional<Decimal> contabil;
    Decimal estoque;                    // estloteqtde as listed
};
void GravarLoteRevisao(int inventario, const TLoteRevisao &lote, const void *dono);

struct TFiltroInventario;

// The review list of an inventory's items with the window's filters and stock condition (0
// all, 1 positive, 2 zero or negative), by description; columns in grid order: Código,
// Descrição, Embalagem, Ref, Cod.barras, Contagem 1, Contagem 2, Contábil, Dif. Contagens,
// Qtde Estoque, Dif. estoque, Dif. estoque cont., Usuário da Contagem 1, Usuário da Contagem 2,
// i_estqtde, i_estqtdebloq, i_estqtdepend, i_estqtderes, i_estqtdiverg; then estqtdecont,
// estcustoreal, estusacontrolelote and i_qtde2. Bad filter codes raise ErroFiltroInventario.
TFiltroSQL SQLItensRevisao(int inventario, const TFiltroInventario &filtro, int condicao);

// The inventories of the company, newest first, for the search: number, company, date, name of
// the opener and the status text ("like :0" on the number).
QString SQLBuscaInventarios();
