#pragma once
// A value read from a formatted text ("R$ 1.234,56", "-12,5"): only digits, the comma and
// the minus sign count; anything that is not then a number gives 0. Never raises.
#include "framework/core/Decimal.h"

#include <QString>
#include <optional>

Decimal TextoParaValor(const QString &texto);

// A code typed in a filter or change field: nothing when blank, its number otherwise; a text
// that is not a whole number is refused (Excecao) as "<nome> \"<texto>\" não é um código válido".
std::optional<int> CodigoDigitado(const QString &texto, const QString &nome);
