#include "framework/core/Decimal.h"

#include <stdexcept>

namespace {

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
        if (ra >= ba - ra) q += ((a < 0) != (b < 0)) ? -1 : 1;
    }
    return q;
}

QString digitos(unsigned __int128 v)
{
    if (v == 0) return QStringLiteral("0");
    char buf[64];
    int i = 63;
    buf[i] = 0;
    while (v > 0) {
        buf[--i] = char('0' + int(v % 10));
        v /= 10;
    }
    return QString::fromLatin1(buf + i);
}

} // namespace

Decimal Decimal::deInteiroEscalado(long long valor, int casas)
{
    if (casas < 0 || casas > Casas) throw std::invalid_argument("escala inválida");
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
    m += frac * pot10(Casas - usadas);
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

QString Decimal::paraTexto(int casas) const
{
    if (casas < 0) casas = 0;
    if (casas > Casas) casas = Casas;
    __int128 r = arredondado(casas).m_;
    bool neg = r < 0;
    unsigned __int128 a = neg ? static_cast<unsigned __int128>(-r) : static_cast<unsigned __int128>(r);
    unsigned __int128 e = static_cast<unsigned __int128>(escala());
    QString inteiro = digitos(a / e);
    QString s = neg && a != 0 ? QStringLiteral("-") + inteiro : inteiro;
    if (casas > 0) {
        QString frac = digitos(a % e).rightJustified(Casas, u'0');
        s += u'.' + frac.left(casas);
    }
    return s;
}

QString Decimal::paraTextoBR(int casas, bool agrupar) const
{
    QString s = paraTexto(casas);
    bool neg = s.startsWith(u'-');
    if (neg) s.remove(0, 1);
    QString inteiro = s.section(u'.', 0, 0);
    QString frac = s.contains(u'.') ? s.section(u'.', 1, 1) : QString();
    if (agrupar) {
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, u'.');
    }
    QString r = (neg ? QStringLiteral("-") : QString()) + inteiro;
    if (!frac.isEmpty()) r += u',' + frac;
    return r;
}

Decimal Decimal::arredondado(int casas) const
{
    if (casas >= Casas) return *this;
    if (casas < 0) casas = 0;
    __int128 f = pot10(Casas - casas);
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
    if (dobro > f || (dobro == f && q % 2 != 0)) q += m_ < 0 ? -1 : 1;
    return deMantissa(q * f);
}

Decimal Decimal::truncado(int casas) const
{
    if (casas >= Casas) return *this;
    if (casas < 0) casas = 0;
    __int128 f = pot10(Casas - casas);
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
    __int128 parte2 = dividirArredondando(multiplicar(al, o.m_), E);
    return deMantissa(somar(parte1, parte2));
}

Decimal Decimal::operator/(const Decimal &o) const
{
    if (o.m_ == 0) throw std::domain_error("Divisão por zero.");
    const __int128 E = escala();
    __int128 num;
    if (!__builtin_mul_overflow(m_, E, &num)) return deMantissa(dividirArredondando(num, o.m_));
    // long division, one decimal digit at a time
    __int128 q = m_ / o.m_;
    __int128 r = m_ % o.m_;
    __int128 res = multiplicar(q, E);
    __int128 frac = 0;
    for (int i = 0; i < Casas; ++i) {
        r = multiplicar(r, 10);
        frac = frac * 10 + r / o.m_;
        r %= o.m_;
    }
    return deMantissa(somar(res, frac));
}
