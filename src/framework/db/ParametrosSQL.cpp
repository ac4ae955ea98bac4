#include "framework/db/ParametrosSQL.h"

namespace {
bool ehNome(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
}

SQLConvertido ConverterParametros(const QString &sql)
{
    SQLConvertido r;
    r.sql.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // quoted literal or identifier; doubled quotes stay inside
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            r.sql += QStringView(sql).mid(i, std::min(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            if (j < 0) j = n;
            r.sql += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            r.sql += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'$') {
            // dollar quoting: $tag$ ... $tag$
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetter() || sql[j] == u'_' || (j > i + 1 && sql[j].isDigit()))) ++j;
            if (j < n && sql[j] == u'$') {
                QString tag = sql.mid(i, j - i + 1);
                qsizetype fim = sql.indexOf(tag, j + 1);
                fim = fim < 0 ? n : fim + tag.size();
                r.sql += QStringView(sql).mid(i, fim - i);
                i = fim;
                continue;
            }
            r.sql += c;
            ++i;
            continue;
        }
        if (c == u':') {
            if (i + 1 < n && sql[i + 1] == u':') { // cast
                r.sql += QLatin1String("::");
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && ehNome(sql[j])) ++j;
            bool depoisDeNome = i > 0 && (ehNome(sql[i - 1]) || sql[i - 1] == u']');
            if (j > i + 1 && !depoisDeNome) {
                r.nomes << sql.mid(i + 1, j - i - 1);
                r.sql += u'$' + QString::number(r.nomes.size());
                i = j;
                continue;
            }
        }
        r.sql += c;
        ++i;
    }
    return r;
}
