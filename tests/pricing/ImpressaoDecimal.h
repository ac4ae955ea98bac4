#pragma once
// Decimal values in the failure messages of the pricing tests.
#include "framework/core/Decimal.h"

#include <QString>
#include <ostream>

inline void PrintTo(const Decimal &d, std::ostream *os) { *os << d.paraTexto().toStdString(); }

// a figure written with the decimal point
inline Decimal Dec(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }
