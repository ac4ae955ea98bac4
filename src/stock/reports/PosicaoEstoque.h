#pragma once
// The stock position of a company for one price book: per product the stock quantities, the
// purchase and real cost and the book's sale price; per principal supplier the sums; and the
// totals of the selection. Typed codes and numbers are bound (a bad code raises
// ErroFiltroInventario naming the field); a master packaging of 0 leaves the purchase
// packaging column empty.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QString>

struct TFiltroPosicaoEstoque {
    QString fornecedor, livro, departamento, secao, categoria, subcategoria, marca;
    int valorSobre = 0;       // 0 real cost ("Custo"), 1 sale price ("Valor de Venda")
    int valorSentido = 0;     // 0 above ("Superior a :"), 1 below ("Inferior a   :")
    QString valor;            // as typed, decimal comma; empty: no bound
    int qtde = 0;             // 0 none, 1 > 0, 2 = 0, 3 < 0
    int estoqueMinimo = -1;   // -1 none, 0 above, 1 equal, 2 below the minimum
    QString semVenda;         // days since the last entry (digits), empty: none
    int estoque = 0;          // 0 all, 1 with stock, 2 without stock
    bool disponiveisVenda = true;
    int ordem = 0;            // index of the order list of the current tab
    bool porFornecedor = false;
};

// "Selecione pelo menos o livro de preço." when no book was typed (an Excecao).
void ExigirLivroPosicao(const TFiltroPosicaoEstoque &f);

// The product rows: estprocod, proref, prodes, uvedes, uveun, estqtde, proembmaster,
// embcompra, qtdedisp, estqtdemin, estcustocompra, estcustoreal, precovlvendaatual, total,
// then fpeforparcod, par_forn_pardes; ordered by the chosen column.
TFiltroSQL SQLPosicaoPorProduto(int empresa, const TFiltroPosicaoEstoque &f);
// One row per principal supplier: fpeforparcod, par_forn_pardes, estcustoreal,
// estcustocompra, precovlvendaatual (sums of the unit values), total (the stock's sale value).
TFiltroSQL SQLPosicaoPorFornecedor(int empresa, const TFiltroPosicaoEstoque &f);

struct TTotaisPosicao {
    int produtos = 0;
    Decimal custoReal, custoCompra, total;
};
TTotaisPosicao LerTotaisPosicao(int empresa, const TFiltroPosicaoEstoque &f);
// "Qtde de Produtos:<n>     Custo Real: ...    Custo Compra: ...        Vlr Venda * Qtde: ..."
QString TextoTotaisPosicao(const TTotaisPosicao &t);

// The order lists of the two tabs.
QStringList OrdensPosicao(bool porFornecedor);
