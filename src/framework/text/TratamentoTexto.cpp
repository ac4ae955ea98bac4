/*
 * Builds cleaned copies of a text or answers a question about it, character by character, without
 * changing the argument or keeping any state. Several of the removers share filtrar, which keeps
 * the characters its test accepts, in their order. The digit and letter tests know ASCII only, so
 * an accented letter counts as neither digit nor letter.
 */
#include "framework/text/TratamentoTexto.h"

namespace {
bool ehDigito(QChar c) { return c >= u'0' && c <= u'9'; }
bool ehLetraASCII(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

template <typename Manter>
QString filtrar(const QString &texto, Manter manter)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (manter(c)) r += c;
    return r;
}
} // namespace

QString RemoverEspacos(const QString &texto)
{
    return filtrar(texto, [](QChar c) { return c != u' '; });
}

QString ApenasNumeros(const QString &texto) { return filtrar(texto, ehDigito); }

QString ExtrairDigitos(const QString &texto) { return ApenasNumeros(texto); }

QString ApenasAlfanumericos(const QString &texto)
{
    return filtrar(texto, [](QChar c) { return ehDigito(c) || ehLetraASCII(c); }).toUpper();
}

bool ContemLetras(const QString &texto)
{
    for (QChar c : texto)
        if (ehLetraASCII(c)) return true;
    return false;
}

bool ContemVirgula(const QString &texto) { return texto.contains(u','); }

int PosicaoVirgula(const QString &texto)
{
    const int i = int(texto.indexOf(u','));
    // The index from 0 becomes a position from 1: "12,5" gives 3, while "12" has no comma and
    // gives its length, 2.
    return i < 0 ? int(texto.size()) : i + 1;
}

QString CompactarCaractereRepetido(const QString &texto, QChar caractere)
{
    QString r;
    r.reserve(texto.size());
    // Compares with the last character kept, not the last one read, so a run of any length shrinks
    // to one: "a---b" with "-" gives "a-b".
    for (QChar c : texto)
        if (!(c == caractere && !r.isEmpty() && r.back() == caractere)) r += c;
    return r;
}

QString RetirarZerosEsquerda(const QString &texto)
{
    if (texto.isEmpty()) return texto;
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == u'0') ++i;
    return i == texto.size() ? QStringLiteral("0") : texto.mid(i);
}

QString CompletarZerosEsquerda(const QString &texto, int largura)
{
    // Cleaning comes before measuring, so "1.5" at width 4 becomes "15" and then "0015".
    const QString limpo = filtrar(texto, [](QChar c) { return c != u' ' && c != u',' && c != u'.'; });
    return limpo.size() >= largura ? limpo : QString(largura - limpo.size(), u'0') + limpo;
}

QString CodigoDoTexto(const QString &item)
{
    const QString t = item.trimmed();
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t.at(i) == u'-' || t.at(i) == u' ') return t.left(i).trimmed();
    return t;
}

int UltimaPosicao(const QString &padrao, const QString &texto)
{
    if (padrao.isEmpty()) return 0;
    // An absent pattern gives -1, which the added 1 turns into 0.
    return int(texto.lastIndexOf(padrao)) + 1;
}

QString RemoverTermoSQL(const QString &texto, const QString &modo)
{
    QString t = texto;
    int nivel = 0;
    if (modo == QLatin1String("u")) {
        while (!t.isEmpty() && t.back() == u' ') t.chop(1);
        // Read backwards, a ")" enters a level and its "(" leaves it, so blanks inside a call do
        // not stop the cut: "a, sum(b + c)" leaves "a, ".
        while (!t.isEmpty()) {
            const QChar c = t.back();
            if (nivel == 0 && (c == u' ' || c == u'(')) break;
            if (c == u')') ++nivel;
            else if (c == u'(') --nivel;
            t.chop(1);
        }
        return t;
    }
    if (t.isEmpty()) return t;
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == u' ') ++i;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (nivel == 0 && (c == u' ' || c == u',')) break;
        if (c == u'(') ++nivel;
        else if (c == u')' && nivel > 0) --nivel;
    }
    // The separator that ended the term stays: "sum(a, b), c" gives ", c".
    return t.mid(i);
}
