/*
 * Thin wrappers over Decimal for cutting and rounding, plus the text form of a number for SQL.
 */
#include "framework/text/ArredondamentoValores.h"

// A negative number of places is treated as 0.
Decimal TruncarCasas(int casas, const Decimal &valor) { return valor.truncado(casas < 0 ? 0 : casas); }

Decimal TruncarDuasCasas(const Decimal &valor) { return valor.truncado(2); }

Decimal ArredondarDuasCasas(const Decimal &valor) { return valor.arredondado(2); }

long long ParteInteira(const Decimal &valor) { return valor.parteInteira(); }

QString ValorParaSQL(const Decimal &valor)
{
    QString t = valor.paraTexto(4);
    const bool negativo = t.startsWith(u'-');
    // The sign comes off first so that the leading zero can be found: "-0.5000" becomes "0.5000",
    // ".5000" and then "-.5000".
    if (negativo) t.remove(0, 1);
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    // A negative value that prints as zero at four places loses its sign.
    if (negativo && t != QLatin1String(".0000")) t.prepend(u'-');
    return t;
}
