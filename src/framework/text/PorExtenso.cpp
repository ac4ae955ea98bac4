/*
 * Writes amounts and dates in Portuguese words. InteiroPorExtenso cuts a number into groups of
 * three digits, has GrupoPorExtenso word them and adds the scale words. ValorPorExtenso runs it
 * once for the whole part and once for the cents, then joins the two; DataPorExtenso reuses that
 * for day and year. Zero yields an empty text in the lower steps, and ValorPorExtenso alone turns
 * it into "zero".
 */
#include "framework/text/PorExtenso.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"

namespace {

const char *const Unidades[20] = {"",       "um",    "dois",    "três",     "quatro",   "cinco",    "seis",
                                  "sete",   "oito",  "nove",    "dez",      "onze",     "doze",     "treze",
                                  "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char *const Dezenas[10] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
// Entry 1 serves exactly 100; GrupoPorExtenso uses "cento" for 101 to 199.
const char *const Centenas[10] = {"",           "cem",        "duzentos",  "trezentos",  "quatrocentos",
                                  "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// Scale word of group k (1 = units, 2 = thousands, ...); the singular one is for the group "001".
// The singular words of millions and above end with a blank, the plural ones do not.
const char *const EscalaPlural[6] = {"", "", " mil", " milhões", " bilhões", " trilhões"};
const char *const EscalaSingular[6] = {"", "", " mil", " milhão ", " bilhão ", " trilhão "};

const char *const Meses[13] = {"",      "janeiro", "fevereiro", "março",    "abril",    "maio",    "junho",
                               "julho", "agosto",  "setembro",  "outubro", "novembro", "dezembro"};

constexpr long long LimiteExtenso = 1000000000000000LL; // 10^15: five groups of three digits

QString u8(const char *s) { return QString::fromUtf8(s); }

// Cents of the fraction, rounded half to even: 0..100.
int CentavosDaFracao(const Decimal &fracao)
{
    const __int128 porCentavo = Decimal::escala() / 100;
    const __int128 m = fracao.mantissa();
    int centavos = int(m / porCentavo);
    const __int128 resto = m % porCentavo;
    // An exact half goes to the even cent: 12 and a half cents stay 12, while 13 and a half become
    // 14.
    if (resto * 2 > porCentavo || (resto * 2 == porCentavo && centavos % 2 == 1)) ++centavos;
    return centavos;
}

} // namespace

int QuantidadeDigitos(long long valor)
{
    int n = 1;
    // The sign is removed in unsigned arithmetic, because negating the lowest long long would
    // overflow.
    for (unsigned long long v = valor < 0 ? 0ULL - static_cast<unsigned long long>(valor) : static_cast<unsigned long long>(valor); v >= 10; v /= 10) ++n;
    return n;
}

QString AjustarTamanhoZeros(const QString &texto, int tamanho)
{
    // A size of zero or less gives an empty text; otherwise "7" at size 3 becomes "007" and
    // "12345" becomes "345".
    if (tamanho <= 0) return QString();
    if (texto.size() >= tamanho) return texto.right(tamanho);
    return texto.rightJustified(tamanho, u'0');
}

QString GrupoPorExtenso(const QString &tresDigitos)
{
    const QString g = AjustarTamanhoZeros(tresDigitos, 3);
    // Anything but digits gives "", since the characters become table indexes below.
    for (QChar ch : g)
        if (ch < u'0' || ch > u'9') return QString();
    const int c = g[0].unicode() - u'0', d = g[1].unicode() - u'0', u = g[2].unicode() - u'0';
    const int du = 10 * d + u;
    QString centena;
    if (c == 1 && d + u > 0)
        centena = QStringLiteral("cento");
    else if (c > 0)
        centena = u8(Centenas[c]);
    QString dezena, unidade;
    // Numbers below 20 have a single word, so du indexes Unidades directly and dezena stays empty.
    // "115" gives "cento", " e " and "quinze"; "342" uses both joins: "trezentos e quarenta e
    // dois".
    if (d < 2) {
        if (du > 0) unidade = u8(Unidades[du]);
    } else {
        dezena = u8(Dezenas[d]);
        if (u > 0) unidade = u8(Unidades[u]);
    }
    const QString juncao1 = (c != 0 && du != 0) ? QStringLiteral(" e ") : QString();
    const QString juncao2 = (!dezena.isEmpty() && !unidade.isEmpty()) ? QStringLiteral(" e ") : QString();
    return centena + juncao1 + dezena + juncao2 + unidade;
}

QString InteiroPorExtenso(long long valor)
{
    // The upper limit also keeps the group number k within the scale tables: 15 digits make at
    // most five groups.
    if (valor < 0 || valor >= LimiteExtenso)
        throw Excecao(QStringLiteral("Valor fora do limite para escrita por extenso: %1.").arg(valor));
    // Rounds up to full groups: 1500 has 4 digits, so 2 groups and "001500", which reads "um mil
    // quinhentos".
    const int grupos = (QuantidadeDigitos(valor) + 2) / 3;
    const QString digitos = AjustarTamanhoZeros(QString::number(valor), 3 * grupos);
    QString resultado;
    for (int b = 1; b <= grupos; ++b) {
        const int k = grupos - b + 1;
        const QString grupo = digitos.mid(3 * (b - 1), 3);
        QString texto = GrupoPorExtenso(grupo);
        // A group of zeros adds neither words nor scale, so 1000000 does not mention thousands.
        if (texto.isEmpty()) continue;
        texto += u8(grupo == QLatin1String("001") ? EscalaSingular[k] : EscalaPlural[k]);
        if (!resultado.isEmpty()) resultado += u' ';
        resultado += texto;
    }
    return resultado;
}

QString ValorPorExtenso(bool comoDinheiro, const Decimal &valor)
{
    // Checked before parteInteira, so that the whole part passed on is within the range
    // InteiroPorExtenso accepts.
    if (valor.negativo() || valor >= Decimal(LimiteExtenso))
        throw Excecao(QStringLiteral("Valor fora do limite para escrita por extenso: %1.").arg(valor.paraTextoBR(2)));
    const long long inteiro = valor.parteInteira();
    const int centavos = CentavosDaFracao(valor - Decimal(inteiro));
    QString reais = InteiroPorExtenso(inteiro);
    QString cents = InteiroPorExtenso(centavos);
    // Only when both parts are empty; 0,30 in money is just "trinta centavos", without any
    // "reais".
    if (reais.isEmpty() && cents.isEmpty()) reais = QStringLiteral("zero");
    if (comoDinheiro) {
        // The singular is chosen by the finished word: 1,50 gives "um real e cinquenta centavos",
        // and zero takes the plural "zero reais".
        if (reais == QLatin1String("um"))
            reais += QStringLiteral(" real");
        else if (!reais.isEmpty())
            reais += QStringLiteral(" reais");
        if (cents == QLatin1String("um"))
            cents += QStringLiteral(" centavo");
        else if (!cents.isEmpty())
            cents += QStringLiteral(" centavos");
    }
    const QString juncao = (!reais.isEmpty() && !cents.isEmpty()) ? QStringLiteral(" e ") : QString();
    return reais + juncao + cents;
}

QString NomeMes(int mes) { return mes >= 1 && mes <= 12 ? QString::fromUtf8(Meses[mes]) : QString(); }

QString DataComMesPorExtenso(const QDate &data)
{
    if (!data.isValid()) return QString();
    // The day keeps its leading zero, as in "05 de março de 2024".
    return data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + NomeMes(data.month()) + QStringLiteral(" de ") + data.toString(QStringLiteral("yyyy"));
}

QString DataPorExtenso(const QDate &data)
{
    if (!data.isValid()) return QString();
    // The same date is bound three times, once for each placeholder.
    const QVariantList partes =
        SelecionarValor(QStringLiteral("select extract(Day from :0::date),extract(Month from :1::date),extract(Year from :2::date)"),
                        {data, data, data})
            .toList();
    const int dia = ValorInteiro(partes.value(0));
    const int mes = ValorInteiro(partes.value(1));
    const int ano = ValorInteiro(partes.value(2));
    // The month indexes Meses directly below, so an answer outside 1 to 12 must stop here.
    if (mes < 1 || mes > 12) return QString();
    return ValorPorExtenso(false, Decimal(dia)) + QStringLiteral(" de ") + u8(Meses[mes]) + QStringLiteral(" de ") +
           ValorPorExtenso(false, Decimal(ano));
}
