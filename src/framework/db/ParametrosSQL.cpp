/*
 * Rewrites placeholders in one pass over the SQL text, copying quoted and commented stretches
 * whole so that a colon inside them is never taken for a placeholder. TrocarParametros finds the
 * names and asks its callback for each replacement; ConverterParametros supplies a callback that
 * records the name and answers the next "$n". The recorded names then decide whether values are
 * taken by number or by place.
 */
#include "framework/db/ParametrosSQL.h"

#include <algorithm>

namespace {
bool ehNome(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The text copied with each placeholder (":nome") replaced by what `trocar` answers for its
// name; quotes, comments, dollar-quoted bodies and "::" casts copied as they are.
template <typename Troca>
QString TrocarParametros(const QString &sql, Troca &&trocar)
{
    QString saida;
    saida.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // quoted literal or identifier; doubled quotes stay inside
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    // A doubled quote is stepped over as a pair, so 'it''s :x' stays one literal
                    // and its ":x" is left alone.
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            // An unclosed quote leaves j at n, and the min keeps the slice within the text.
            saida += QStringView(sql).mid(i, std::min(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            if (j < 0) j = n;
            saida += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            saida += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'$') {
            // dollar quoting: $tag$ ... $tag$
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetter() || sql[j] == u'_' || (j > i + 1 && sql[j].isDigit()))) ++j;
            // A tag cannot start with a digit, so "$1" fails this test and its "$" is copied as a
            // plain character.
            if (j < n && sql[j] == u'$') {
                QString tag = sql.mid(i, j - i + 1);
                qsizetype fim = sql.indexOf(tag, j + 1);
                fim = fim < 0 ? n : fim + tag.size();
                saida += QStringView(sql).mid(i, fim - i);
                i = fim;
                continue;
            }
            saida += c;
            ++i;
            continue;
        }
        if (c == u':') {
            if (i + 1 < n && sql[i + 1] == u':') { // cast
                saida += QLatin1String("::");
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && ehNome(sql[j])) ++j;
            // A colon straight after a name, a number or "]" is an array slice, such as v[1:n],
            // not a placeholder.
            bool depoisDeNome = i > 0 && (ehNome(sql[i - 1]) || sql[i - 1] == u']');
            if (j > i + 1 && !depoisDeNome) {
                saida += trocar(sql.mid(i + 1, j - i - 1));
                i = j;
                continue;
            }
        }
        saida += c;
        ++i;
    }
    return saida;
}

} // namespace

SQLConvertido ConverterParametros(const QString &sql)
{
    SQLConvertido r;
    // A repeated name gets a new "$" number each time: "a = :1 or b = :0 or c = :1" becomes "a =
    // $1 or b = $2 or c = $3", with the names 1, 0, 1.
    r.sql = TrocarParametros(sql, [&r](const QString &nome) {
        r.nomes << nome;
        return u'$' + QString::number(r.nomes.size());
    });
    for (const QString &nome : std::as_const(r.nomes)) {
        bool numero = !nome.isEmpty();
        for (QChar ch : nome)
            if (ch < u'0' || ch > u'9') { numero = false; break; }
        if (!numero) { r.numerados = false; break; }
    }
    r.valores.reserve(r.nomes.size());
    if (r.numerados) {
        for (const QString &nome : std::as_const(r.nomes)) {
            // More than six digits are held at 1000000, so neither toInt nor the v + 1 below can
            // overflow.
            const int v = nome.size() > 6 ? 1000000 : nome.toInt();
            r.valores << v;
            r.valoresNumerados = std::max(r.valoresNumerados, v + 1);
        }
    } else {
        for (qsizetype k = 0; k < r.nomes.size(); ++k) r.valores << int(k);
    }
    // The names 1, 0, 1 above make three occurrences but name two values, so this gives 3.
    r.quantidadeValores = std::max(int(r.nomes.size()), r.valoresNumerados);
    return r;
}
