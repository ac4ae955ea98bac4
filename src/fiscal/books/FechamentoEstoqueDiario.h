#pragma once
// The daily stock snapshot of the logged company, taken at start-up.

// Takes today's snapshot (server date) of EmpresaAtual when it is missing: the header row
// in estfech and a copy of the company's stock in estfechi, in one transaction.
// Two workstations starting at once still give one snapshot; days on which nobody
// started the program stay without a snapshot (today's stock says nothing about them).
// Returns whether a snapshot was written.
bool GerarFechamentoEstoqueDiario();
