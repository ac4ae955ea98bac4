#pragma once
// The stock, product, purchase, production and logistics report windows: one definition each
// (caption, menu key, header, reports and the filters in the order the report reads them).
// The windows with rules of their own are classes over TFormRelatorioParametros
// (FormRelPosicaoEstoque.h ...); the others open as TFormRelatorioParametros under their
// class name.
#include "reports/windows/FormRelatorioParametros.h"

// Stock, products and the purchase suggestion.
TDefinicaoJanelaRelatorio DefinicaoRelPosicaoEstoque();
TDefinicaoJanelaRelatorio DefinicaoRelValorEstoque();
TDefinicaoJanelaRelatorio DefinicaoRelControleArmaz();
TDefinicaoJanelaRelatorio DefinicaoRelProConvert();
TDefinicaoJanelaRelatorio DefinicaoRelMovProduto();
TDefinicaoJanelaRelatorio DefinicaoRelSugestaoCompra();
// Products, stock, production and purchases.
TDefinicaoJanelaRelatorio DefinicaoRelGiroEstoque();
TDefinicaoJanelaRelatorio DefinicaoRelSaldoProdArmaz();
TDefinicaoJanelaRelatorio DefinicaoRelRelacaoPerdas();
TDefinicaoJanelaRelatorio DefinicaoRelConsumoMateriaPrima();
TDefinicaoJanelaRelatorio DefinicaoRelEntradaProducao();
TDefinicaoJanelaRelatorio DefinicaoRelCompAcum();
TDefinicaoJanelaRelatorio DefinicaoRelCadastroProduto();
// Logistics and basket production.
TDefinicaoJanelaRelatorio DefinicaoRelPosicaoCarreg();
TDefinicaoJanelaRelatorio DefinicaoRelMapaSepConsolidado();
TDefinicaoJanelaRelatorio DefinicaoRelOrdProdCBConsolidado();
TDefinicaoJanelaRelatorio DefinicaoRelComissaoViag();
TDefinicaoJanelaRelatorio DefinicaoRelCTeSaida();

// Every definition above, in this order.
QList<TDefinicaoJanelaRelatorio> DefinicoesRelatoriosEstoque();

// Registers the eighteen windows under their menu keys.
void RegistrarJanelasRelatoriosEstoque();
