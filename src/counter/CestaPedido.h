#pragma once
// "Incluir Cesta" without its window: the products of a registered basket, and their inclusion
// in a stored order (any order window), each priced through the order's price row, all in
// one transaction. The order keeps the basket it took in its items (pvi_cesta_id) and the
// number of baskets in pv_qtde_cestas.
#include "framework/core/Decimal.h"

#include <QString>
#include <vector>

struct TProdutoCesta {
    bool marcado = true;        // every product starts marked
    int produto = 0;            // ci_pro_id
    QString descricao;          // segment, brand and sub-segment
    int subsegmento = 0;        // ci_sseg_id, the packaging
    int quantidade = 0;         // ci_qtde, per basket
};

// The basket's description ("" when it does not exist).
QString DescricaoCesta(int cesta);
std::vector<TProdutoCesta> ProdutosCesta(int cesta);
// The basket launched in the order (its items' pvi_cesta_id), 0 when none.
int CestaLancadaPedido(int empresa, int pedido);

// The choice complete: "Escolha uma cesta.", "Informe quantas cestas deseja incluir.",
// "Marque os produtos que compõem a cesta." otherwise (Excecao).
void ValidarEscolhaCesta(int cesta, int quantidade, const std::vector<TProdutoCesta> &produtos);
// The company's packaging (uvecod) of the basket product's sub-segment; 0 when none.
int EmbalagemProdutoCesta(int empresa, const TProdutoCesta &p);

// "&Incluir no Pedido": refuses "Escolha uma cesta.", "Informe quantas cestas deseja
// incluir.", "Marque os produtos que compõem a cesta." before anything; then in one
// transaction, with substituir the items of the launched basket are removed, every marked
// product enters as a new item of quantity baskets x its quantity, priced by the order's
// price row (no price: "Este produto está sem valor para venda. Escolha outro produto." and
// nothing written), and the order records the number of baskets.
void IncluirCestaNoPedido(int empresa, int pedido, int cesta, int quantidade, const std::vector<TProdutoCesta> &produtos, bool substituir);
