#pragma once
// The company's reserved stock (est.estqtderes) after a committed change that can alter it
// (an order saved, invoiced, excluded; a production order; a stock conversion): the products
// the changes marked are recomputed by f_tratar_reserva(company), outside the save. A failure
// there is logged and never raised (framework/db/PassoAposConfirmar.h): the save stands, and
// the marks stay for the next call, which repairs those products.
void RecalcularReservaEmpresaAposGravar(int empresa);
