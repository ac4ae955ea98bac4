#pragma once
// Formatting shared by the files of the basket order window (FormPVCB*.cpp).
#include "framework/data/FormatoCampo.h"
#include "framework/text/TextoParaValor.h"

#include <QLineEdit>
#include <QString>

inline QString dinheiroCB(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }
inline QString doisCB(const Decimal &v) { return FormatarNumero(QStringLiteral("#0.00"), v); }
inline Decimal numeroCB(const QLineEdit *e) { return e->text().trimmed().isEmpty() ? Decimal() : TextoParaValor(e->text()); }
