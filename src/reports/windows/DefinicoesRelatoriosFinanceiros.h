#pragma once
// The finance report windows, one definition each (caption, menu key, header, reports and the
// filters in the order the report reads them); each opens as TFormRelatorioParametros under
// its class name.
#include "reports/windows/FormRelatorioParametros.h"

// Receivables and payables.
TDefinicaoJanelaRelatorio DefinicaoRelCPagAberto();
TDefinicaoJanelaRelatorio DefinicaoRelCPagQuitado();
TDefinicaoJanelaRelatorio DefinicaoRelCRecebAberto();
TDefinicaoJanelaRelatorio DefinicaoRelCRecebQuitado();
// Finance.
TDefinicaoJanelaRelatorio DefinicaoRelDemonstrativoConta();
TDefinicaoJanelaRelatorio DefinicaoRelCPagResumo();
TDefinicaoJanelaRelatorio DefinicaoRelDemFluxoCaixa();
TDefinicaoJanelaRelatorio DefinicaoRelCRecebAbertoCob();
TDefinicaoJanelaRelatorio DefinicaoRelHistTitulos();
TDefinicaoJanelaRelatorio DefinicaoRelFatXFinanceiro();
TDefinicaoJanelaRelatorio DefinicaoRelFrete();
// Payables by cost centre and by account group.
TDefinicaoJanelaRelatorio DefinicaoRelCPagCentroCusto();
TDefinicaoJanelaRelatorio DefinicaoRelCPagGrupoConta();

// Every definition above, in this order.
QList<TDefinicaoJanelaRelatorio> DefinicoesRelatoriosFinanceiros();
