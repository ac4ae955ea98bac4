#pragma once
// Column titles and widths of lists and listings, taken from a register's fields.
#include "framework/Consulta.h"

#include <QString>

class TFonteDados;

// The display label of the data source's field of that name; without such a field the name
// with its first letter in capitals and "_" turned into blanks ("data_venda": "Data venda").
QString TituloCampo(TFonteDados *fonte, const QString &nome);
// That field's display width in characters; 0 when there is no such field.
int LarguraCampo(TFonteDados *fonte, const QString &nome);
// Width in characters by kind: texts 35, numbers and dates 15, logical 5, times 8,
// date-times 22, any other 10.
int LarguraPadraoTipoCampo(TipoCampo tipo);
