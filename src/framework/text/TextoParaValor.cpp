/*
 * Reads numbers from typed text under two policies: TextoParaValor filters the characters and
 * falls back to 0, while CodigoDigitado tells blank from wrong.
 */
#include "framework/text/TextoParaValor.h"

#include "framework/core/Excecao.h"

Decimal TextoParaValor(const QString &texto)
{
    QString numero;
    for (QChar c : texto)
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'-') numero += c;
    Decimal valor;
    if (numero.isEmpty() || !Decimal::tentarLer(numero, valor)) return Decimal();
    return valor;
}

std::optional<int> CodigoDigitado(const QString &texto, const QString &nome)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    // toInt also fails beyond the range of int, so "3000000000" is refused too.
    const int n = t.toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("%1 \"%2\" não é um código válido").arg(nome, t));
    return n;
}
