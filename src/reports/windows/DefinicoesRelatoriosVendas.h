#pragma once
// The sales report windows: one definition each (caption, menu key, header, reports and the
// filters in the order the report reads them). The windows with rules of their own are
// classes over TFormRelatorioParametros (FormRelVenAcum.h ...); the others open as
// TFormRelatorioParametros under their class name.
#include "reports/windows/FormRelatorioParametros.h"

// Sales, price book and service invoices.
TDefinicaoJanelaRelatorio DefinicaoRelRelacaoVenda();
TDefinicaoJanelaRelatorio DefinicaoRelVenAcum();
TDefinicaoJanelaRelatorio DefinicaoRelDebCred();
TDefinicaoJanelaRelatorio DefinicaoRelNFServ();
TDefinicaoJanelaRelatorio DefinicaoRelLivroPreco();
// Sales analysis.
TDefinicaoJanelaRelatorio DefinicaoRelMapaVenda();
TDefinicaoJanelaRelatorio DefinicaoRelEvolPrVenda();
TDefinicaoJanelaRelatorio DefinicaoRelProdutoSemVenda();
TDefinicaoJanelaRelatorio DefinicaoRelDesc();
TDefinicaoJanelaRelatorio DefinicaoRelCorteProduto();
// Sales and commissions.
TDefinicaoJanelaRelatorio DefinicaoRelRCA();
TDefinicaoJanelaRelatorio DefinicaoRelMapaVendaFilial();
TDefinicaoJanelaRelatorio DefinicaoRelListaVendaEndereco();
TDefinicaoJanelaRelatorio DefinicaoRelListaClienteComodato();
TDefinicaoJanelaRelatorio DefinicaoRelComissaoLiquidez();

// Every definition above, in this order.
QList<TDefinicaoJanelaRelatorio> DefinicoesRelatoriosVendas();

// Registers the fifteen windows under their menu keys.
void RegistrarJanelasRelatoriosVendas();
