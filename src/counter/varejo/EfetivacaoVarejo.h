#pragma once
// The settlement tab of the cash-and-carry sale without its window: the open instalments of
// the sale's invoice (all marked, their payment date the server's), settled by the settlement
// service outside any loading (loading 0), by their charge types or with the documents typed;
// then the cash drawer opens when the company's fiscal printer has one and it is shut.
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "counter/varejo/PedidoVarejo.h"

class IImpressoraFiscal;

// Loads the invoice's open instalments into the page; false when none is open (the tab stays
// idle and hidden).
bool CarregarEfetivacaoVarejo(TDesdobramentoEfetivacao &pagina, int notaFiscal, int empresa);
// "&Gravar" of the tab (the question "Deseja efetivar estas parcelas?" is the window's). A
// refusal of the service raises its message and settles nothing.
void EfetivarParcelasVarejo(TDesdobramentoEfetivacao &pagina, int caixa, const TConfVarejo &conf, IImpressoraFiscal &impressora);
// "Valor Atendido": what the customer is charged, the total of the invoice's instalments loaded
// (the invoice's value with its ICMS-ST, which the order's served total lacks), so that the change
// given matches what the cash movements book.
Decimal ValorAtendidoVarejo(const TDesdobramentoEfetivacao &pagina);
// "Valor Troco": paid - attended.
Decimal TrocoVarejo(const Decimal &pago, const Decimal &atendido);
