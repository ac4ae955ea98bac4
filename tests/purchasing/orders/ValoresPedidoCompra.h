#pragma once
// A Decimal from a literal, for the purchase order tests.
#include "framework/core/Decimal.h"

#include <QString>

inline Decimal D(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }
