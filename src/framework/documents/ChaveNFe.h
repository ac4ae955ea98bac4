#pragma once
// Check digit of the 44-digit access key of electronic invoices (NF-e).
#include <QString>

// The check digit of the (trimmed) first 43 digits, as one character; "" when the text is
// empty or has a character that is not a digit.
QString DigitoChaveNFe(const QString &primeiros43);

// True when the key has 44 digits and the last one is the check digit of the first 43.
bool ValidarChaveNFe(const QString &chave);
