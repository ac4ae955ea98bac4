#pragma once
// Column titles and widths of lists and listings, taken from a register's fields.
#include "framework/data/CamposModelo.h" // LarguraPadraoTipoCampo
#include "framework/db/Consulta.h"

#include <QString>

class TFonteDados;

// The display label of the data source's field of that name; without such a field the name
// with its first letter in capitals and "_" turned into blanks ("data_venda": "Data venda").
QString TituloCampo(TFonteDados *fonte, const QString &nome);
// That field's display width in characters; 0 when there is no such field.
int LarguraCampo(TFonteDados *fonte, const QString &nome);
