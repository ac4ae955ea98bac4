#pragma once
// Keeps the rows of a detail grid (instalments of an invoice or title) numbered 1..n in the
// order of another field (the due date).
#include <QString>

class QAbstractItemModel;

// True while RenumerarSequencia deletes and re-appends rows: handlers that guard deletions
// let them through then.
inline bool RenumerandoSequencia = false;

// Number of rows of the model. When some row's order value is lower than the previous
// row's, or some row's sequence value is not its position (1, 2, ...), the rows are put in
// order of the order field (equal values keep their order) and the sequence field becomes
// 1, 2, 3, ...: copies are appended and the old rows removed, as edits of the model. A null
// model gives 0. Fields are found by the header text of the columns (case-insensitive).
int RenumerarSequencia(QAbstractItemModel *modelo, const QString &campoSequencia, const QString &campoOrdem);
int RenumerarSequencia(QAbstractItemModel *modelo, int colunaSequencia, int colunaOrdem);
