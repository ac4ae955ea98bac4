#pragma once
// Searching a value in one column of a grid bound with VincularGrade.
class QTableView;

// Asks "Informe (o/a) <label>." in the input box "Busca" and moves to the first row whose field
// starts with the typed text, without regard to case; "Registro não encontrado." when none.
// Only for a data field (not a calculated one).
void BuscarNaColuna(QTableView *grade, int coluna);
