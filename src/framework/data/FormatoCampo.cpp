/*
 * Turns numbers and dates into text through display formats. A number format is split at ';' and
 * each section is parsed once into prefix, suffix, grouping and digit counts; formatar then rounds
 * the value, trims or pads its digits and puts the separators in. Date formats are rewritten
 * letter run by letter run into Qt's pattern, which QLocale then applies.
 */
#include "framework/data/FormatoCampo.h"
#include "framework/data/FormatoNumero.h"

#include <QLocale>

namespace {

bool ehDigitoFormato(QChar c) { return c == u'0' || c == u'#'; }

QString agrupar(const QString &inteiro)
{
    QString r;
    const qsizetype n = inteiro.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A point goes in wherever a multiple of three digits remains: 1234567 has six left at i =
        // 1 and three at i = 4, giving 1.234.567.
        if (i > 0 && (n - i) % 3 == 0) r += u'.';
        r += inteiro[i];
    }
    return r;
}

} // namespace

TFormatoNumero::Secao TFormatoNumero::lerSecao(const QString &secao)
{
    Secao r;
    r.texto = secao;
    // The number runs from the first to the last digit place; what lies outside is literal text.
    // "R$ #,##0.00" gives prefix "R$ ", grouping on, at least one integer digit and two decimal
    // places.
    qsizetype inicio = -1, fim = -1;
    for (qsizetype i = 0; i < secao.size(); ++i)
        if (ehDigitoFormato(secao[i])) {
            if (inicio < 0) inicio = i;
            fim = i;
        }
    if (inicio < 0) return r; // no digit place at all: the text itself
    r.temDigitos = true;
    // a point or comma right after the last digit place belongs to the number
    r.prefixo = secao.left(inicio);
    r.sufixo = secao.mid(fim + 1);
    const QString nucleo = secao.mid(inicio, fim - inicio + 1);
    const qsizetype ponto = nucleo.indexOf(u'.');
    const QString parteInteira = ponto < 0 ? nucleo : nucleo.left(ponto);
    const QString parteDecimal = ponto < 0 ? QString() : nucleo.mid(ponto + 1);
    r.agrupa = parteInteira.contains(u',');
    r.minimoInteiro = int(parteInteira.count(u'0'));
    for (QChar c : parteDecimal) {
        if (ehDigitoFormato(c)) ++r.casas;
        // The last '0' sets the minimum, so "0.0#" allows two places and always writes one.
        if (c == u'0') r.minimoCasas = r.casas;
    }
    return r;
}

TFormatoNumero::TFormatoNumero(const QString &formato)
{
    m_vazio = formato.isEmpty();
    if (m_vazio) return;
    const QStringList secoes = formato.split(u';');
    m_positiva = lerSecao(secoes[0]);
    // An empty second section counts as none: negatives then use the first section with a minus
    // sign.
    m_temNegativa = secoes.size() > 1 && !secoes[1].isEmpty();
    if (m_temNegativa) m_negativa = lerSecao(secoes[1]);
}

QString TFormatoNumero::formatar(const Decimal &valor) const
{
    if (m_vazio) return valor.paraTextoBR(2, false);
    const Secao *secao = &m_positiva;
    Decimal v = valor;
    bool sinal = v.negativo();
    if (sinal && m_temNegativa) {
        secao = &m_negativa;
        v = v.abs();
        sinal = false; // the section writes its own sign
    }
    if (!secao->temDigitos) return secao->texto;
    Decimal a = v.abs().arredondado(secao->casas);
    // A value rounded to zero loses its minus sign: -0.001 under "0.00" is written 0,00.
    if (a.ehZero()) sinal = false;
    QString texto = a.paraTexto(secao->casas); // "1234.50"
    const qsizetype ponto = secao->casas > 0 ? texto.indexOf(u'.') : -1;
    QString inteiro = ponto < 0 ? texto : texto.left(ponto);
    QString decimais = ponto < 0 ? QString() : texto.mid(ponto + 1);
    while (decimais.size() > secao->minimoCasas && decimais.endsWith(u'0')) decimais.chop(1);
    // Without a '0' before the point the lone zero is dropped, so 0.5 under "#.##" becomes ",5";
    // zero itself gets its digit back below.
    if (inteiro == QLatin1String("0") && secao->minimoInteiro == 0) inteiro.clear();
    if (inteiro.size() < secao->minimoInteiro) inteiro.prepend(QString(secao->minimoInteiro - inteiro.size(), u'0'));
    // Grouping comes after the padding, so the added zeros are grouped too: 12 under "0,000" gives
    // 0.012.
    if (secao->agrupa) inteiro = agrupar(inteiro);
    QString numero;
    numero.reserve(secao->prefixo.size() + inteiro.size() + decimais.size() + secao->sufixo.size() + 2);
    if (sinal) numero += u'-';
    numero += secao->prefixo;
    if (inteiro.isEmpty() && decimais.isEmpty()) numero += u'0';
    numero += inteiro;
    if (!decimais.isEmpty()) numero += u',' + decimais;
    numero += secao->sufixo;
    return numero;
}

QString FormatarNumero(const QString &formato, const Decimal &valor) { return TFormatoNumero(formato).formatar(valor); }

QString ConverterFormatoData(const QString &formato)
{
    // d, y, h, s keep their meaning; m is the month unless it follows an hour (then minutes);
    // n is always minutes; quoted text is kept.
    QString r;
    bool aposHora = false;
    for (qsizetype i = 0; i < formato.size();) {
        const QChar c = formato[i];
        if (c == u'"' || c == u'\'') {
            // A quote left open runs to the end of the format.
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
        // Separators leave the flag alone, so in "hh:mm" the m still follows the hour; those
        // minutes then clear it and a later m is a month again. "hh:mm dd/mm" becomes "hh:mm
        // dd/MM".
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
