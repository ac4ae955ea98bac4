#include "framework/text/TextoParaValor.h"

Decimal TextoParaValor(const QString &texto)
{
    QString numero;
    for (QChar c : texto)
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'-') numero += c;
    Decimal valor;
    if (numero.isEmpty() || !Decimal::tentarLer(numero, valor)) return Decimal();
    return valor;
}
