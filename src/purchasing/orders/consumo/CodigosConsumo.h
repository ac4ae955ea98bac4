#pragma once
// The code lists of water, energy and gas bills: models, connection types, voltage groups and
// the consumption codes of each model, as the boxes show them (the stored code is the item's
// first characters). Each list starts with the blank item.
#include <QString>
#include <QStringList>

QStringList ItensModeloConsumo();
QStringList ItensTipoLigacao();
QStringList ItensGrupoTensao();
// By model: "06" and "28" the eight classes, "29" the consolidation codes, others none.
QStringList ItensCodigoConsumo(const QString &modelo);
// The code of an item: its first n characters, trimmed ("" for the blank item).
QString CodigoDoItem(const QString &item, int caracteres);
// The item of a list whose code is the stored one (-1 when none).
int IndiceDoCodigo(const QStringList &itens, const QString &codigo, int caracteres);
