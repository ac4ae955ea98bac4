#pragma once
// Enter in an editable grid moves to the next editable column; past the last column the row
// is posted and the next row starts at its first editable column.
#include <QChar>

class QTableView;

// Columns without a field (an empty header) stop the move; read-only, hidden and mark columns
// are skipped (ColunaEditavelGrade, NavegacaoGrade.h: every editable grid's Enter and Tab follow
// the same rule without a routine of their own).
void AvancarColunaGrade(QTableView *grade, QChar &tecla);
// The same for grids whose columns all show a field.
void AvancarColunaGradeSimples(QTableView *grade, QChar &tecla);
