/*
 * Builds SQL text in pieces while the values travel apart in a list, a placeholder's number being
 * its value's position in that list. A condition numbered from ":0" joins a statement by having
 * its numbers shifted past the values already there. Lists of values become one array literal, so
 * a single placeholder can carry them, and several writes are chained into one statement through
 * "with" steps.
 */
#include "framework/db/FiltroSQL.h"

#include "framework/core/Excecao.h"

#include <QRegularExpression>
#include <QStringList>
#include <charconv>

void ExigirColunaFiltro(const QString &coluna)
{
    // Anchored at both ends: "nfnum" and "p.nfnum" pass, while "a.b.c", "1a", "a b" and an empty
    // text are refused.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!identificador.match(coluna).hasMatch()) throw Excecao(QStringLiteral("Coluna inválida no filtro de seleção: \"%1\".").arg(coluna));
}

void JuntarFiltroSQL(TFiltroSQL &destino, const QString &prefixo, const TFiltroSQL &condicao, const QString &sufixo)
{
    if (condicao.sql.trimmed().isEmpty()) return;
    // The lookbehind passes over the second colon of a "::" cast; the first has no digit after it
    // and never matches.
    static const QRegularExpression marca(QStringLiteral("(?<!:):(\\d+)"));
    QString texto;
    qsizetype ultimo = 0;
    // Counted before the condition's own values are appended below: with 2 values already bound,
    // ":0" becomes ":2" and ":1" becomes ":3".
    int n = int(destino.valores.size());
    auto it = marca.globalMatch(condicao.sql);
    while (it.hasNext()) {
        const auto m = it.next();
        texto += condicao.sql.mid(ultimo, m.capturedStart() - ultimo) + u':' + QString::number(n + m.captured(1).toInt());
        ultimo = m.capturedEnd();
    }
    texto += condicao.sql.mid(ultimo);
    destino.sql += prefixo + texto + sufixo;
    destino.valores += condicao.valores;
}

QString ParametroSQL(QVariantList &valores, const QVariant &valor)
{
    valores << valor;
    return u':' + QString::number(valores.size() - 1);
}

QString ArrayTextosSQL(const QStringList &valores)
{
    // written in place into one text (arrays of tens of thousands of values are bound so)
    qsizetype tamanho = 2;
    for (const QString &t : valores) tamanho += t.size() + 3;
    QString r;
    r.reserve(tamanho);
    r += u'{';
    for (qsizetype i = 0; i < valores.size(); ++i) {
        if (i > 0) r += u',';
        r += u'"';
        const QString &t = valores[i];
        if (t.contains(u'\\') || t.contains(u'"')) {
            for (const QChar c : t) {
                if (c == u'\\' || c == u'"') r += u'\\';
                r += c;
            }
        } else {
            r += t;
        }
        r += u'"';
    }
    r += u'}';
    return r;
}

QString EscritasEmEtapas(const QStringList &escritas)
{
    QString sql;
    // Three writes a, b and c give "with e0 as (a), e1 as (b) c"; a single write comes out
    // unchanged.
    for (qsizetype i = 0; i + 1 < escritas.size(); ++i)
        sql += (i == 0 ? QStringLiteral("with e0 as (") : QStringLiteral(", e%1 as (").arg(i)) + escritas[i] + u')';
    if (!sql.isEmpty()) sql += u' ';
    // value() answers an empty text for an empty list, where indexing at -1 would be out of range.
    return sql + escritas.value(escritas.size() - 1);
}

QString ArrayInteirosSQL(const QList<int> &valores)
{
    QString r;
    r.reserve(valores.size() * 11 + 2);
    r += u'{';
    for (qsizetype i = 0; i < valores.size(); ++i) {
        if (i > 0) r += u',';
        char numero[16];
        const auto fim = std::to_chars(numero, numero + sizeof numero, valores[i]).ptr;
        r += QLatin1StringView(numero, fim - numero);
    }
    r += u'}';
    return r;
}
