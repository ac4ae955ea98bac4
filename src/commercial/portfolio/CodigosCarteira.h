#pragma once
// What the portfolio and prospect windows check of a typed filter or change before it reaches
// a statement: a code is a whole number, a state two letters.
#include "framework/core/Decimal.h"

#include <QString>
#include <optional>

// Nothing for a blank text; its number otherwise. Anything else is refused (Excecao) as
// "O código informado em "<campo>" não é válido.".
std::optional<int> CodigoCarteira(const QString &digitado, const QString &campo);

// The state in capitals, or "" for a blank one; anything but two letters is refused as
// "O estado informado em "UF" não é válido.".
QString UFCarteira(const QString &digitado);

// A decimal typed as the user reads it ("1.234,56": "." groups thousands, "," separates the
// decimals): false, and saida untouched, when the text (trimmed) is blank or not such a number.
bool ValorDigitadoCarteira(const QString &texto, Decimal &saida);
