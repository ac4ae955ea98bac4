/*
 * Turns what a user types in a search grid into a LIKE pattern and readies the list's SELECT text.
 * A column's type gives the typing mode, the mode filters each key, and the resulting text goes
 * through EscaparLike inside PadraoPesquisa. The SQL helpers work on plain text and do not parse
 * the statement.
 */
#include "framework/search/PadraoPesquisa.h"

bool ColunaTexto(TipoCampo tipo) { return tipo == TipoCampo::Texto || tipo == TipoCampo::Binario; }

bool ColunaNumerica(TipoCampo tipo)
{
    return tipo == TipoCampo::Inteiro || tipo == TipoCampo::Grande || tipo == TipoCampo::Decimal || tipo == TipoCampo::Real;
}

ModoDigitacao ModoDigitacaoColuna(TipoCampo tipo, ModoDigitacao atual)
{
    if (ColunaTexto(tipo)) return ModoDigitacao::Texto;
    if (ColunaNumerica(tipo)) return ModoDigitacao::Numerico;
    return atual;
}

namespace {
bool Digito(QChar c) { return c >= u'0' && c <= u'9'; }
bool Letra(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool Controle(QChar c) { return c == u'\b' || c == u'\r' || c == QChar(27); }
} // namespace

void FiltrarTeclaPesquisa(QChar &tecla, ModoDigitacao modo, bool letrasNoNumerico)
{
    switch (modo) {
    case ModoDigitacao::Numerico:
        // Converted before the test below, which accepts only the point.
        if (tecla == u',') tecla = u'.';
        if (!(Controle(tecla) || tecla == u'.' || Digito(tecla) || (letrasNoNumerico && Letra(tecla)))) tecla = QChar();
        return;
    case ModoDigitacao::Texto: {
        static const QString sinais = QStringLiteral(" \"&,-./\\_'%;");
        if (!(Controle(tecla) || Digito(tecla) || Letra(tecla) || sinais.contains(tecla))) tecla = QChar();
        return;
    }
    case ModoDigitacao::Livre: return;
    }
}

QString EscaparLike(const QString &texto)
{
    QString r;
    r.reserve(texto.size() + 4);
    for (QChar c : texto) {
        if (c == u'\\' || c == u'%' || c == u'_') r += u'\\';
        r += c;
    }
    return r;
}

QString PadraoPesquisa(const QString &texto, bool colunaTexto, const QString &nomeCampo)
{
    if (texto.isEmpty()) return QStringLiteral("%");
    // Escaping comes before any "%" is added, or the added wildcards would be escaped too. In a
    // text column, "50% a_b" becomes "50\% a\_b%", then "50\%%a\_b%", and finally "%50\%%a\_b%".
    QString p = EscaparLike(texto) + u'%';
    p.replace(u' ', u'%');
    if (colunaTexto && nomeCampo.compare(QLatin1String("mundes"), Qt::CaseInsensitive) != 0) p.prepend(u'%');
    return p;
}

QString RemoverPontoVirgulaFinal(const QString &sql)
{
    QString s = sql;
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    if (s.endsWith(u';')) s.chop(1);
    return s;
}

QString AcrescentarLimite(const QString &sql, int linhas, bool pontoVirgula)
{
    if (sql.contains(QLatin1String(" limit "))) return sql;
    return sql + QStringLiteral(" limit %1").arg(linhas) + (pontoVirgula ? QStringLiteral(";") : QString());
}

QString PrimeiraColunaSelect(const QString &sql)
{
    const qsizetype s = sql.indexOf(QLatin1String("select"), 0, Qt::CaseInsensitive);
    if (s < 0) return {};
    QString item = sql.mid(s + 6);
    // the first item ends at the first comma outside parentheses (or at FROM)
    int nivel = 0;
    // The depth count keeps commas and FROMs inside parentheses from ending the item: "select
    // coalesce(a,0) as x, b from t" stops at the comma after x and gives "coalesce(a,0)".
    qsizetype fim = 0;
    for (; fim < item.size(); ++fim) {
        const QChar c = item[fim];
        if (c == u'(') ++nivel;
        else if (c == u')') --nivel;
        else if (c == u',' && nivel == 0) break;
        else if (nivel == 0 && item.mid(fim, 6).compare(QLatin1String(" from "), Qt::CaseInsensitive) == 0) break;
    }
    item = item.left(fim);
    const qsizetype as = item.indexOf(QLatin1String(" as "), 0, Qt::CaseInsensitive);
    if (as >= 0) item.truncate(as);
    item.remove(u' ');
    return item.trimmed();
}
