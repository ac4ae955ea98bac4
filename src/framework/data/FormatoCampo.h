#pragma once
// Display formats of fields, written as the registers write them: numbers with "#,##0.00",
// "00000000", "0.000" ... and dates with "dd/mm/yyyy", "hh:nn" (nn are minutes).
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QString>

// A number shaped by a format: '0' a digit always written, '#' a digit written when
// significant, ',' before the point groups thousands, '.' the decimal point; text around
// the digits is kept. A second section (after ';') is used for negative values. The
// result uses the Brazilian separators (1.234,56).
QString FormatarNumero(const QString &formato, const Decimal &valor);

// The same format for a date/time, turned into the platform's pattern first.
QString FormatarDataHora(const QString &formato, const QDateTime &valor);
QString ConverterFormatoData(const QString &formato);
