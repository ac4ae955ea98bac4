/*
 * Reads a filter's code as an unsigned int, or raises with the field's name in the message.
 */
#include "framework/search/CodigoDigitado.h"

#include "framework/core/Excecao.h"

int CodigoFiltroDigitado(const QString &texto, const QString &campo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    // toInt accepts a sign, so "+5" and "-5" are refused separately. A number beyond int, such as
    // 3000000000, already fails through ok.
    if (!ok || t.front() == u'+' || t.front() == u'-')
        throw Excecao(QStringLiteral("O código informado em \"") + campo + QStringLiteral("\" não é válido."));
    return n;
}
