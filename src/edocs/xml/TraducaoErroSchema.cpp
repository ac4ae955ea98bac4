/*
 * Rewrites one libxml2 validation message in two steps. A first pattern splits off the element,
 * the optional attribute and the detail; the detail is then tried against the known forms in turn,
 * and the first match returns its sentence. The patterns are static, so they are compiled once,
 * and no state passes between calls.
 */
#include "edocs/xml/TraducaoErroSchema.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// "{http://...}infNFe" -> "infNFe"
QString SemNamespace(QString nome)
{
    // Removes each "{...}" up to its nearest closing brace, so a whole list of names can be
    // cleaned in one call.
    static const QRegularExpression ns(QStringLiteral("\\{[^}]*\\}"));
    return nome.remove(ns).trimmed();
}

// " {ns}a, {ns}b " -> "a, b"
QStringList Esperados(const QString &lista)
{
    QStringList nomes;
    // Namespaces go before the split, so a comma inside one cannot cut a name in two. The list may
    // end up empty, for instance when it held only "##other".
    for (const QString &n : SemNamespace(lista).split(u',', Qt::SkipEmptyParts))
        if (const QString t = n.trimmed(); !t.isEmpty() && t != QLatin1String("##other")) nomes << t;
    return nomes;
}

// "o elemento a" or "um destes elementos: a, b"
QString ElementosEsperados(const QStringList &nomes)
{
    // Expects at least one name; both callers test for an empty list first and use other words
    // then.
    return nomes.size() == 1 ? QStringLiteral("o elemento ") + nomes.first() : QStringLiteral("um destes elementos: ") + nomes.join(QStringLiteral(", "));
}

} // namespace

QString TraduzirErroSchema(const QString &mensagem)
{
    // libxml2 ends its messages with a line break, which would otherwise stay in the quoted text.
    const QString m = mensagem.trimmed();
    // "Element 'x'[, attribute 'a']: detail"
    static const QRegularExpression cabeca(QStringLiteral("^Element '([^']*)'(?:, attribute '([^']*)')?: (.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const auto c = cabeca.match(m);
    // Messages without the "Element '...'" head name no element, so they are dealt with here.
    if (!c.hasMatch()) {
        if (m.contains(QLatin1String("No matching global declaration available for the validation root")))
            return QStringLiteral("o elemento raiz do arquivo não é o que o leiaute espera.");
        return QStringLiteral("o arquivo não segue o leiaute (") + m + u')';
    }
    const QString elemento = SemNamespace(c.captured(1));
    const QString atributo = c.captured(2);
    const QString detalhe = c.captured(3).trimmed();
    // The place named at the start of most sentences below, such as "no atributo Id do elemento
    // infNFe".
    const QString onde = atributo.isEmpty() ? QStringLiteral("no elemento ") + elemento
                                            : QStringLiteral("no atributo ") + atributo + QStringLiteral(" do elemento ") + elemento;

    // The capture is greedy up to the last parenthesis: "Expected is ( {ns}a, {ns}b )." gives "
    // {ns}a, {ns}b ", which Esperados then cleans.
    static const QRegularExpression faltando(QStringLiteral("^Missing child element\\(s\\)\\. Expected is (?:one of )?\\((.*)\\)\\.?$"));
    // The expected part is optional; without it the capture is empty and the sentence ends after
    // the position.
    static const QRegularExpression inesperado(QStringLiteral("^This element is not expected\\.(?: Expected is (?:one of )?\\((.*)\\)\\.?)?$"));
    // Greedy up to the fixed words after the closing quote, so a value that itself contains an
    // apostrophe is kept whole.
    static const QRegularExpression padrao(QStringLiteral("^\\[facet 'pattern'\\] The value '(.*)' is not accepted by the pattern"));
    static const QRegularExpression conjunto(QStringLiteral("^\\[facet 'enumeration'\\] The value '(.*)' is not an element of the set \\{(.*)\\}"));
    // One pattern for three facets. Captures: 1 the facet, 2 the value, which may be absent, 3 the
    // length found, 4 the length allowed.
    static const QRegularExpression maximo(QStringLiteral("^\\[facet '(maxLength|minLength|length)'\\] The value(?: '(.*)')? has a length of '(\\d+)'; "
                                                          "this (?:exceeds|underruns|differs from) the allowed (?:maximum |minimum )?length of '(\\d+)'"));
    static const QRegularExpression digitos(QStringLiteral("^\\[facet '(totalDigits|fractionDigits)'\\] The value '(.*)' has more digits than"));
    static const QRegularExpression tipo(QStringLiteral("^'(.*)' is not a valid value of the (?:local )?(?:atomic|list|union) type"));
    static const QRegularExpression obrigatorio(QStringLiteral("^The attribute '([^']*)' is required but missing"));
    static const QRegularExpression proibido(QStringLiteral("^The attribute '([^']*)' is not allowed"));

    if (const auto r = faltando.match(detalhe); r.hasMatch()) {
        const QStringList e = Esperados(r.captured(1));
        return onde + QStringLiteral(" falta ") + (e.isEmpty() ? QStringLiteral("um elemento obrigatório") : ElementosEsperados(e)) + u'.';
    }
    if (const auto r = inesperado.match(detalhe); r.hasMatch()) {
        const QStringList e = Esperados(r.captured(1));
        // Here the element itself is the subject, so the sentence doesn't start with onde.
        return QStringLiteral("o elemento ") + elemento + QStringLiteral(" não era esperado nesta posição") +
               (e.isEmpty() ? QString() : QStringLiteral("; esperado ") + ElementosEsperados(e)) + u'.';
    }
    if (const auto r = padrao.match(detalhe); r.hasMatch())
        return onde + QStringLiteral(" o valor '") + r.captured(1) + QStringLiteral("' não tem o formato exigido.");
    if (const auto r = conjunto.match(detalhe); r.hasMatch())
        return onde + QStringLiteral(" o valor '") + r.captured(1) + QStringLiteral("' não é um dos permitidos (") + r.captured(2) + QStringLiteral(").");
    if (const auto r = maximo.match(detalhe); r.hasMatch()) {
        const QString limite = r.captured(1) == QLatin1String("maxLength")   ? QStringLiteral("o máximo")
                               : r.captured(1) == QLatin1String("minLength") ? QStringLiteral("o mínimo")
                                                                             : QStringLiteral("o exigido");
        const QString valor = r.captured(2).isEmpty() ? QStringLiteral(" o valor") : QStringLiteral(" o valor '") + r.captured(2) + u'\'';
        // With maxLength, value 'ABCDE', length 5 and limit 3 in element xNome: "no elemento xNome
        // o valor 'ABCDE' tem 5 caracteres; o máximo é 3."
        return onde + valor + QStringLiteral(" tem ") + r.captured(3) + QStringLiteral(" caracteres; ") + limite + QStringLiteral(" é ") + r.captured(4) + u'.';
    }
    // Both digit facets share this sentence, so capture 1 is not used.
    if (const auto r = digitos.match(detalhe); r.hasMatch())
        return onde + QStringLiteral(" o valor '") + r.captured(2) + QStringLiteral("' tem mais dígitos que o permitido.");
    if (const auto r = tipo.match(detalhe); r.hasMatch())
        return onde + QStringLiteral(" o valor '") + r.captured(1) + QStringLiteral("' não é válido.");
    // The attribute's name comes from the detail; using onde here and in the next case could name
    // it twice when the head carries it too.
    if (const auto r = obrigatorio.match(detalhe); r.hasMatch())
        return QStringLiteral("no elemento ") + elemento + QStringLiteral(" falta o atributo ") + r.captured(1) + u'.';
    if (const auto r = proibido.match(detalhe); r.hasMatch())
        return QStringLiteral("o atributo ") + r.captured(1) + QStringLiteral(" não é permitido no elemento ") + elemento + u'.';
    if (detalhe.startsWith(QLatin1String("Character content other than whitespace is not allowed")))
        return QStringLiteral("o elemento ") + elemento + QStringLiteral(" não pode conter texto, só outros elementos.");
    if (detalhe.startsWith(QLatin1String("Element content is not allowed")))
        return QStringLiteral("o elemento ") + elemento + QStringLiteral(" não pode conter outros elementos.");
    // Last resort, reached when no form above matched; the detail is quoted with its namespaces
    // removed.
    return onde + QStringLiteral(" o conteúdo não segue o leiaute (") + SemNamespace(detalhe) + u')';
}
