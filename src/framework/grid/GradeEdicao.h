#pragma once
// Enter in an editable grid moves to the next editable column; past the last column the row
// is posted and the next row starts at its first editable column.
#include <QChar>

class QTableView;

// Columns without a field (an empty header) stop the move; read-only columns are skipped.
void AvancarColunaGrade(QTableView *grade, QChar &tecla);
// The same for grids whose columns all show a field.
void AvancarColunaGradeSimples(QTableView *grade, QChar &tecla);
