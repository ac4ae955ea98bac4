#pragma once
// Sales quotas (cota_venda): a whole quantity of one product for one seller. The list reads
// the seller's name and the product's description in the same statement (one join, not two
// queries a row); a product without a stock row in the company has an empty description.
#include "framework/data/AtualizacaoSQL.h"

#include <QString>

// ":0" the company, ":1" the seller (0: every seller); ordered by product and seller.
QString SQLCotasVenda();
TAtualizacaoSQL AtualizacaoCotaVenda();
// The product's description in the company: segment, brand and subsegment of its principal
// packaging, for a product with a stock row there.
QString ExpressaoDescricaoProdutoCota();
// Describe (":0" code, ":1" company) and list ("like :0", ":1" company) of the product cell.
QString SQLDescreverProdutoCota();
QString SQLListarProdutoCota();
QString SQLDescreverVendedorCota();
QString SQLListarVendedorCota();
