/*
 * Arithmetic, parsing and formatting over one scaled 128-bit integer, where 1.5 is held as
 * 15000000000. Addition and subtraction work directly on that integer, while multiplication and
 * division must take out or put in one factor of escala() to stay on the same scale. Text output
 * first rounds the value and then hands it to textoDecimal, which only writes digits. Checked sums
 * and products throw std::overflow_error when they do not fit, whereas the parser reports a number
 * too large for its checked multiplications by returning false.
 */
#include "framework/core/Decimal.h"

#include <stdexcept>

namespace {

// Exact up to n = 38, the largest power of ten an __int128 holds; the calls here stay between 0
// and Casas.
constexpr __int128 pot10(int n)
{
    __int128 e = 1;
    for (int i = 0; i < n; ++i) e *= 10;
    return e;
}

[[noreturn]] void estouro() { throw std::overflow_error("Valor numérico fora dos limites."); }

__int128 somar(__int128 a, __int128 b)
{
    __int128 r;
    if (__builtin_add_overflow(a, b, &r)) estouro();
    return r;
}

__int128 multiplicar(__int128 a, __int128 b)
{
    __int128 r;
    if (__builtin_mul_overflow(a, b, &r)) estouro();
    return r;
}

// Divides with rounding half away from zero.
__int128 dividirArredondando(__int128 a, __int128 b)
{
    __int128 q = a / b;
    __int128 r = a % b;
    if (r != 0) {
        __int128 ra = r < 0 ? -r : r;
        __int128 ba = b < 0 ? -b : b;
        // The same test as 2 * ra >= ba, written without the doubling, which could overflow. 25 /
        // 10 leaves 5, and 5 >= 5 moves 2 to 3. The direction comes from the operands because q
        // may be 0 and have no sign: -7 / 10 must give -1.
        if (ra >= ba - ra) q += ((a < 0) != (b < 0)) ? -1 : 1;
    }
    return q;
}

} // namespace

Decimal Decimal::deInteiroEscalado(long long valor, int casas)
{
    if (casas < 0 || casas > Casas) throw std::invalid_argument("escala inválida");
    // 12345 with 2 places is multiplied by 10^8 and becomes 123.45.
    return deMantissa(static_cast<__int128>(valor) * pot10(Casas - casas));
}

bool Decimal::tentarLer(QStringView texto, Decimal &saida)
{
    QStringView t = texto.trimmed();
    if (t.isEmpty()) return false;
    bool neg = false;
    if (t.front() == u'-' || t.front() == u'+') {
        neg = t.front() == u'-';
        t = t.mid(1).trimmed();
    }
    if (t.isEmpty()) return false;
    qsizetype ultPonto = t.lastIndexOf(u'.');
    qsizetype ultVirg = t.lastIndexOf(u',');
    qsizetype sep = -1;
    QChar agrup;
    // With both marks present the later one is the decimal separator and the other groups:
    // "1.234,56" and "1,234.56" both read as 1234.56. A single mark is decimal, so "1.234" is just
    // over one, not a thousand.
    if (ultPonto >= 0 && ultVirg >= 0) {
        sep = std::max(ultPonto, ultVirg);
        agrup = sep == ultPonto ? u',' : u'.';
    } else if (ultVirg >= 0) {
        if (t.count(u',') > 1) return false;
        sep = ultVirg;
    } else if (ultPonto >= 0) {
        if (t.count(u'.') > 1) {
            // only grouping points: "1.234.567"
            agrup = u'.';
        } else {
            sep = ultPonto;
        }
    }
    __int128 inteiro = 0;
    __int128 frac = 0;
    int casasFrac = 0;
    bool algumDigito = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        QChar c = t[i];
        if (i == sep) continue;
        // Grouping marks are skipped without checking the size of the groups. After the decimal
        // separator they fall through to the digit test and make the text invalid.
        if (!agrup.isNull() && c == agrup && (sep < 0 || i < sep)) continue;
        if (c < u'0' || c > u'9') return false;
        algumDigito = true;
        int d = c.unicode() - u'0';
        if (sep >= 0 && i > sep) {
            if (casasFrac < Casas) {
                frac = frac * 10 + d;
                ++casasFrac;
            } else if (casasFrac == Casas) {
                // one guard digit decides the rounding, the rest is dropped
                if (d >= 5) frac += 1;
                ++casasFrac;
            }
        } else {
            if (__builtin_mul_overflow(inteiro, 10, &inteiro)) return false;
            inteiro += d;
        }
    }
    if (!algumDigito) return false;
    int usadas = std::min(casasFrac, Casas);
    __int128 m;
    if (__builtin_mul_overflow(inteiro, escala(), &m)) return false;
    // Brings a short fraction to full scale: "0.5" has frac 5 and one place used, so it adds 5 *
    // 10^9. When the guard digit rounds ten nines up, frac becomes 10^10, and this sum carries it
    // into the integer part.
    m += frac * pot10(Casas - usadas);
    // The output is written only here, so a failed reading leaves the caller's value unchanged.
    saida.m_ = neg ? -m : m;
    return true;
}

Decimal Decimal::deTexto(QStringView texto)
{
    Decimal d;
    if (!tentarLer(texto, d)) throw std::invalid_argument("'" + texto.toString().toStdString() + "' não é um valor numérico válido");
    return d;
}

QString Decimal::paraTexto() const
{
    QString s = paraTexto(Casas);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

namespace {

// The digits of a rounded value into buf (from its end): sign, integer part (grouped by
// `grupo` every three digits when not null), then `ponto` and the first `casas` decimals.
QString textoDecimal(__int128 m, int casas, QChar ponto, QChar grupo)
{
    const bool neg = m < 0;
    const unsigned __int128 a = neg ? static_cast<unsigned __int128>(-m) : static_cast<unsigned __int128>(m);
    const unsigned __int128 e = static_cast<unsigned __int128>(Decimal::escala());
    // The longest result needs 50 characters: 29 integer digits, 9 grouping marks, a separator, 10
    // decimals and the sign.
    char16_t buf[96];
    int i = 96;
    if (casas > 0) {
        // the fraction's Casas digits, of which the first casas are written
        unsigned long long frac = static_cast<unsigned long long>(a % e);
        for (int k = Decimal::Casas; k > 0; --k) {
            // Digits beyond casas are dropped without rounding; they are already zero because both
            // callers round to the same number of places first.
            if (k <= casas) buf[--i] = char16_t(u'0' + int(frac % 10));
            frac /= 10;
        }
        buf[--i] = ponto.unicode();
    }
    unsigned __int128 inteiro = a / e;
    int n = 0;
    // The body runs at least once, so a value below one still gets its "0" before the separator.
    do {
        if (!grupo.isNull() && n > 0 && n % 3 == 0) buf[--i] = grupo.unicode();
        buf[--i] = char16_t(u'0' + int(inteiro % 10));
        inteiro /= 10;
        ++n;
    } while (inteiro > 0);
    if (neg && a != 0) buf[--i] = u'-';
    return QString(reinterpret_cast<const QChar *>(buf + i), 96 - i);
}

} // namespace

QString Decimal::paraTexto(int casas) const
{
    if (casas < 0) casas = 0;
    if (casas > Casas) casas = Casas;
    return textoDecimal(arredondado(casas).m_, casas, u'.', QChar());
}

QString Decimal::paraTextoBR(int casas, bool agrupar) const
{
    if (casas < 0) casas = 0;
    if (casas > Casas) casas = Casas;
    return textoDecimal(arredondado(casas).m_, casas, u',', agrupar ? QChar(u'.') : QChar());
}

Decimal Decimal::arredondado(int casas) const
{
    if (casas >= Casas) return *this;
    if (casas < 0) casas = 0;
    __int128 f = pot10(Casas - casas);
    // 1.005 to 2 places: 10050000000 / 10^8 is 100 with exactly half left over, which rounds to
    // 101 and scales back to 1.01.
    return deMantissa(dividirArredondando(m_, f) * f);
}

Decimal Decimal::arredondadoPar(int casas) const
{
    if (casas >= Casas) return *this;
    if (casas < 0) casas = 0;
    const __int128 f = pot10(Casas - casas);
    __int128 q = m_ / f;
    const __int128 resto = m_ % f;
    const __int128 dobro = (resto < 0 ? -resto : resto) * 2;
    // On an exact half only an odd last digit moves: to 2 places, 2.345 stays at 2.34 and 2.355
    // becomes 2.36.
    if (dobro > f || (dobro == f && q % 2 != 0)) q += m_ < 0 ? -1 : 1;
    return deMantissa(q * f);
}

Decimal Decimal::truncado(int casas) const
{
    if (casas >= Casas) return *this;
    if (casas < 0) casas = 0;
    __int128 f = pot10(Casas - casas);
    // Integer division drops the remainder towards zero, so -1.239 to 2 places gives -1.23.
    return deMantissa((m_ / f) * f);
}

long long Decimal::parteInteira() const
{
    return static_cast<long long>(m_ / escala());
}

double Decimal::paraDouble() const
{
    return static_cast<double>(m_ / escala()) + static_cast<double>(m_ % escala()) / static_cast<double>(escala());
}

Decimal Decimal::operator+(const Decimal &o) const { return deMantissa(somar(m_, o.m_)); }
Decimal Decimal::operator-(const Decimal &o) const { return deMantissa(somar(m_, -o.m_)); }

Decimal Decimal::operator*(const Decimal &o) const
{
    // a*b/E computed as ah*b + al*b/E, with a = ah*E + al, so the product never needs 256 bits
    const __int128 E = escala();
    __int128 ah = m_ / E;
    __int128 al = m_ % E;
    __int128 parte1 = multiplicar(ah, o.m_);
    // Only this part can need rounding, since ah * b is exact. For 1.5 * 2.5 the first part is 2.5
    // and this one 0.5 * 2.5 = 1.25, together 3.75.
    __int128 parte2 = dividirArredondando(multiplicar(al, o.m_), E);
    return deMantissa(somar(parte1, parte2));
}

Decimal Decimal::operator/(const Decimal &o) const
{
    if (o.m_ == 0) throw std::domain_error("Divisão por zero.");
    const __int128 E = escala();
    __int128 num;
    // The dividend is scaled up first so that the quotient keeps its ten decimals. The product
    // stops fitting when the dividend passes about 1.7 * 10^18 in size, and the digit loop below
    // takes over.
    if (!__builtin_mul_overflow(m_, E, &num)) return deMantissa(dividirArredondando(num, o.m_));
    // long division, one decimal digit at a time
    __int128 q = m_ / o.m_;
    __int128 r = m_ % o.m_;
    __int128 res = multiplicar(q, E);
    __int128 frac = 0;
    for (int i = 0; i < Casas; ++i) {
        r = multiplicar(r, 10);
        // Remainder and quotient digits carry the sign of the division, so adding frac to res is
        // right for negative operands too.
        frac = frac * 10 + r / o.m_;
        r %= o.m_;
    }
    return deMantissa(somar(res, frac));
}
