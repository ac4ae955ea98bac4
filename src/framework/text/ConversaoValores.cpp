/*
 * Translates between codes and values held in two parallel lists: a search finds the position in
 * one list and the result is taken from the same position in the other. The fixed converters at
 * the end are these general ones with small built-in lists, so they share the rules for duplicates
 * and missing entries.
 */
#include "framework/text/ConversaoValores.h"

namespace {
// Index of the last key that matches, -1 when none.
template <typename Lista, typename Igual>
int ultimaOcorrencia(const Lista &lista, Igual igual)
{
    // The loop runs to the end instead of stopping at a match, so later duplicates win: with texts
    // "A", "a" and values 1, 2, looking up "a" gives 2.
    int achado = -1;
    for (int i = 0; i < lista.size(); ++i)
        if (igual(lista.at(i))) achado = i;
    return achado;
}

QVariant valorDoIndice(int indice, const QVariantList &valores, bool *encontrado)
{
    // the flag follows the index: a pair whose value happens to be -1 is still found
    const bool achou = indice >= 0 && indice < valores.size();
    if (encontrado) *encontrado = achou;
    if (achou) return valores.at(indice);
    // The fallback looks like an ordinary result, so only the flag tells a miss from a real match
    // on the first pair.
    return valores.isEmpty() ? QVariant() : valores.first();
}
} // namespace

QString ConverterValorParaTexto(const QVariant &valor, const QStringList &textos, const QVariantList &valores)
{
    const int i = ultimaOcorrencia(valores, [&](const QVariant &v) { return v == valor; });
    // The size test covers a text list shorter than the value list: a match beyond its end gives
    // an empty text.
    return i >= 0 && i < textos.size() ? textos.at(i) : QString();
}

QVariant ConverterTextoParaValor(const QString &texto, const QStringList &textos, const QVariantList &valores,
                                 bool *encontrado)
{
    const int i = ultimaOcorrencia(textos, [&](const QString &t) { return t.compare(texto, Qt::CaseInsensitive) == 0; });
    return valorDoIndice(i, valores, encontrado);
}

int ConverterValorParaInteiro(const QVariant &valor, const QList<int> &inteiros, const QVariantList &valores)
{
    const int i = ultimaOcorrencia(valores, [&](const QVariant &v) { return v == valor; });
    // A result of -1 can also be an integer paired in the list, and there is no flag here to tell
    // the two apart.
    return i >= 0 && i < inteiros.size() ? inteiros.at(i) : -1;
}

QVariant ConverterInteiroParaValor(int inteiro, const QList<int> &inteiros, const QVariantList &valores, bool *encontrado)
{
    const int i = ultimaOcorrencia(inteiros, [&](int n) { return n == inteiro; });
    return valorDoIndice(i, valores, encontrado);
}

QString BooleanoParaSN(bool valor)
{
    return ConverterValorParaTexto(valor, {QStringLiteral("S"), QStringLiteral("N")}, {true, false});
}

QString TipoEmissaoNFParaCodigo(int tipo)
{
    // A kind such as 2 matches neither value and gives an empty text.
    return ConverterValorParaTexto(tipo, {QStringLiteral("P"), QStringLiteral("T")}, {int(teNFPropria), int(teNFTerceiros)});
}

int CodigoParaTipoEmissaoNF(const QString &codigo)
{
    // An unknown code falls back to the first value, teNFPropria, so the order of this list
    // decides the default; "t" in lower case still gives 1.
    return ConverterTextoParaValor(codigo, {QStringLiteral("P"), QStringLiteral("T")}, {int(teNFPropria), int(teNFTerceiros)})
        .toInt();
}
