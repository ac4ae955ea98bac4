/*
 * Turns an operation type into its two-letter code by matching a list of the enum's values with a
 * list of codes.
 */
#include "sales/invoicing/TipoOperacao.h"

#include "framework/text/ConversaoValores.h"

QString TipoOperacaoParaCodigo(int tipo)
{
    // Matched by position, so the order must be that of TTipoOperacao: tpoSE is 2 and "SE" stands
    // third. A new type needs its code at the same place.
    static const QStringList codigos = {QStringLiteral("BO"), QStringLiteral("MP"), QStringLiteral("SE"), QStringLiteral("SR"), QStringLiteral("AJ"),
                                        QStringLiteral("CI"), QStringLiteral("DC"), QStringLiteral("DF"), QStringLiteral("DO"), QStringLiteral("AI"),
                                        QStringLiteral("CF"), QStringLiteral("VE"), QStringLiteral("CO"), QStringLiteral("VI"), QStringLiteral("BE"),
                                        QStringLiteral("TR"), QStringLiteral("VV"), QStringLiteral("EP"), QStringLiteral("DB"), QStringLiteral("CT"),
                                        QStringLiteral("TF"), QStringLiteral("ST"), QStringLiteral("AV"), QStringLiteral("EF"), QStringLiteral("IM"),
                                        QStringLiteral("IC")};
    // Runs from 0 to 25, so tpoIC has to stay the last value.
    static const QVariantList valores = [] {
        QVariantList v;
        for (int i = tpoBO; i <= tpoIC; ++i) v << i;
        return v;
    }();
    return ConverterValorParaTexto(tipo, codigos, valores);
}
