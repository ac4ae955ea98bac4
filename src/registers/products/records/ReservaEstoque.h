#pragma once
#include <QList>

// The company's reserved stock (est.estqtderes) after a committed change that can alter it
// (an order saved, invoiced, excluded; a production order; a stock conversion): the products
// the changes marked are recomputed by f_tratar_reserva(company), outside the save. A failure
// there is logged and never raised (framework/db/PassoAposConfirmar.h): the save stands, and
// the marks stay for the next call, which repairs those products.
void RecalcularReservaEmpresaAposGravar(int empresa);

// The company's serving lock (f_travar_atendimento), inside the caller's transaction: taken by
// a step that serves order lines from the free stock itself, or makes orders hold more of it,
// before it reads the free stock or locks any stock row (README, "Reserved stock and the lock
// order"), so that no two servings give the same units.
void TravarAtendimentoEmpresa(int empresa);

// The stock rows of some products of a company, locked inside the caller's transaction in
// ascending product order, the lock order of every writer of est (README, "Reserved stock and
// the lock order"): a step that then moves them one by one, in any order, reaches only rows it
// holds. Nothing is locked for an empty list.
void TravarEstoqueProdutos(int empresa, const QList<int> &produtos);

// Said before a step writes est.estqtderes itself (by line, not through the served rows), in
// the caller's transaction: the products this transaction changes are recomputed, by it and
// after it (its marks ask for that), instead of moved by what it changed of the served rows
// (f_reservar_diferenca), which would count that change twice.
void MarcarReservaGravadaNaTransacao();
