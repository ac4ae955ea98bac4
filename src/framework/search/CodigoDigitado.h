#pragma once
// The code typed in a filter's code edit, read before any statement is built.
#include <QString>

// The whole number typed: 0 when the text is empty; a text that is no unsigned whole number
// raises "O código informado em "<campo>" não é válido.".
int CodigoFiltroDigitado(const QString &texto, const QString &campo);
