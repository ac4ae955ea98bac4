#pragma once
// The system's side of a confrontation: the month's invoices of the logged company.
#include "books/confrontation/LancamentoConfronto.h"
#include "books/confrontation/LivroEntradasPRN.h"

// The entry invoices (items, cancelled ones left out) and the freight bills of the period,
// of the company given only.
void LerNotasEntradaSistema(const TPeriodoConfronto &periodo, int empresa, TListaLancamentos &lista);

// The output invoices of the period (cancelled ones left out), item by item: an item at a zero
// rate of an invoice with a taxed item is counted under the invoice's highest rate.
void LerNotasSaidaSistema(const TPeriodoConfronto &periodo, int empresa, TListaLancamentos &lista);

// The output invoices of the period, cancelled ones included with status "EX", each with its
// day and the state of the customer's delivery municipality (the party's own for a party that
// is not a customer); items and rates as in the outputs above.
void LerNotasSaidaSistemaRTF(const TPeriodoConfronto &periodo, int empresa, TListaLancamentos &lista);
