/*
 * Translates enum values to their text codes and back by position: the enum's number is the code's
 * index in its list, so reordering either side changes the meaning of stored codes.
 */
#include "purchasing/orders/importacao/TiposImportacao.h"

#include "framework/text/ConversaoValores.h"

namespace {

const QStringList &codigosFrete()
{
    static const QStringList l{QStringLiteral("C"), QStringLiteral("F")};
    return l;
}
const QStringList &codigosEmissao()
{
    static const QStringList l{QStringLiteral("P"), QStringLiteral("T")};
    return l;
}
const QStringList &codigosContaAPagar()
{
    static const QStringList l{QStringLiteral("CPF"), QStringLiteral("CPO")};
    return l;
}

// Builds 0 to n-1 as the values paired with a code list; n must match that list's length, so
// indices(2) gives 0 and 1.
QVariantList indices(int n)
{
    QVariantList v;
    for (int i = 0; i < n; ++i) v << i;
    return v;
}

} // namespace

QString TipoFreteParaCodigo(TipoFrete tipo)
{
    return ConverterValorParaTexto(static_cast<int>(tipo), codigosFrete(), indices(2));
}

QString TipoEmissaoParaCodigo(TipoEmissaoNota tipo)
{
    return ConverterValorParaTexto(static_cast<int>(tipo), codigosEmissao(), indices(2));
}

TipoEmissaoNota CodigoParaTipoEmissao(const QString &codigo)
{
    // Trimming lets a padded "T " match "T" and give 1.
    return static_cast<TipoEmissaoNota>(ConverterTextoParaValor(codigo.trimmed(), codigosEmissao(), indices(2)).toInt());
}

QString TipoContaAPagarParaCodigo(TipoContaAPagar tipo)
{
    return ConverterValorParaTexto(static_cast<int>(tipo), codigosContaAPagar(), indices(2));
}
