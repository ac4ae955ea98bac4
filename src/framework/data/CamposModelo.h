#pragma once
// Field data of item models: which field a column shows, its display label, display width
// and kind. A model gives them through its horizontal header:
//   Qt::DisplayRole     the display label,
//   PapelNomeCampo      the field name (the query's column name),
//   PapelLarguraCampo   the display width in characters,
//   PapelTipoCampo      the kind (TipoCampo, as int).
// A model without PapelNomeCampo is read with its header text as the field name.
#include "framework/db/Consulta.h"

#include <Qt>
#include <QString>

class QAbstractItemModel;

enum PapelCampo : int {
    PapelNomeCampo = Qt::UserRole + 100,
    PapelLarguraCampo,
    PapelTipoCampo,
};

// Column of the field (names compared without regard to case), -1 when absent.
int ColunaCampo(const QAbstractItemModel *modelo, const QString &nomeCampo);
QString NomeCampoColuna(const QAbstractItemModel *modelo, int coluna);
TipoCampo TipoCampoColuna(const QAbstractItemModel *modelo, int coluna);

// Display label of the field, or the name with its first letter in capitals and every "_"
// as a blank when the model has no such field.
QString TituloCampo(const QAbstractItemModel *modelo, const QString &nomeCampo);
// Display width of the field (in characters), 0 when the model has no such field.
int LarguraCampo(const QAbstractItemModel *modelo, const QString &nomeCampo);
// Default display width of a kind of field, in characters.
int LarguraPadraoTipoCampo(TipoCampo tipo);
