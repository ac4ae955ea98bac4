#include "framework/data/FormatoCampo.h"

#include <QLocale>

namespace {

bool ehDigitoFormato(QChar c) { return c == u'0' || c == u'#'; }

QString agrupar(const QString &inteiro)
{
    QString r;
    const qsizetype n = inteiro.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += u'.';
        r += inteiro[i];
    }
    return r;
}

} // namespace

QString FormatarNumero(const QString &formato, const Decimal &valor)
{
    if (formato.isEmpty()) return valor.paraTextoBR(2, false);
    const QStringList secoes = formato.split(u';');
    QString secao = secoes[0];
    Decimal v = valor;
    bool sinal = v.negativo();
    if (sinal && secoes.size() > 1 && !secoes[1].isEmpty()) {
        secao = secoes[1];
        v = v.abs();
        sinal = false; // the section writes its own sign
    }
    qsizetype inicio = -1, fim = -1;
    for (qsizetype i = 0; i < secao.size(); ++i)
        if (ehDigitoFormato(secao[i])) {
            if (inicio < 0) inicio = i;
            fim = i;
        }
    if (inicio < 0) return secao; // no digit place at all: the text itself
    // a point or comma right after the last digit place belongs to the number
    const QString prefixo = secao.left(inicio);
    const QString sufixo = secao.mid(fim + 1);
    const QString nucleo = secao.mid(inicio, fim - inicio + 1);

    const qsizetype ponto = nucleo.indexOf(u'.');
    const QString parteInteira = ponto < 0 ? nucleo : nucleo.left(ponto);
    const QString parteDecimal = ponto < 0 ? QString() : nucleo.mid(ponto + 1);
    const bool agrupa = parteInteira.contains(u',');
    const int minimoInteiro = int(parteInteira.count(u'0'));
    int casas = 0, minimoCasas = 0;
    for (QChar c : parteDecimal) {
        if (ehDigitoFormato(c)) ++casas;
        if (c == u'0') minimoCasas = casas;
    }
    Decimal a = v.abs().arredondado(casas);
    if (a.ehZero()) sinal = false;
    QString texto = a.paraTexto(casas); // "1234.50"
    QString inteiro = casas > 0 ? texto.section(u'.', 0, 0) : texto;
    QString decimais = casas > 0 ? texto.section(u'.', 1, 1) : QString();
    while (decimais.size() > minimoCasas && decimais.endsWith(u'0')) decimais.chop(1);
    if (inteiro == QLatin1String("0") && minimoInteiro == 0) inteiro.clear();
    while (inteiro.size() < minimoInteiro) inteiro.prepend(u'0');
    if (agrupa) inteiro = agrupar(inteiro);
    QString numero = inteiro;
    if (!decimais.isEmpty()) numero += u',' + decimais;
    if (numero.isEmpty()) numero = QStringLiteral("0");
    return (sinal ? QStringLiteral("-") : QString()) + prefixo + numero + sufixo;
}

QString ConverterFormatoData(const QString &formato)
{
    // d, y, h, s keep their meaning; m is the month unless it follows an hour (then minutes);
    // n is always minutes; quoted text is kept.
    QString r;
    bool aposHora = false;
    for (qsizetype i = 0; i < formato.size();) {
        const QChar c = formato[i];
        if (c == u'"' || c == u'\'') {
            qsizetype f = formato.indexOf(c, i + 1);
            if (f < 0) f = formato.size();
            r += u'\'' + formato.mid(i + 1, f - i - 1) + u'\'';
            i = f + 1;
            continue;
        }
        qsizetype j = i;
        while (j < formato.size() && formato[j].toLower() == c.toLower()) ++j;
        const qsizetype n = j - i;
        const QChar l = c.toLower();
        if (l == u'm') r += QString(n, aposHora ? u'm' : u'M');
        else if (l == u'n') r += QString(n, u'm');
        else if (l == u'h') r += QString(n, u'h');
        else if (l == u'd' || l == u'y' || l == u's') r += QString(n, l);
        else r += formato.mid(i, n);
        if (l == u'h') aposHora = true;
        else if (l == u'd' || l == u'y' || l == u's' || l == u'n' || (l == u'm' && aposHora)) aposHora = false;
        i = j;
    }
    return r;
}

QString FormatarDataHora(const QString &formato, const QDateTime &valor)
{
    return QLocale().toString(valor, ConverterFormatoData(formato));
}
