#pragma once
// Fixed-point decimal for money, quantities and rates: never binary floating point.
// Holds the value as a 128-bit integer count of 10^-10 units.
#include <QString>
#include <QMetaType>
#include <compare>
#include <cstdint>

class Decimal {
public:
    static constexpr int Casas = 10;                 // decimal places kept
    Decimal() = default;
    Decimal(int v) : m_(static_cast<__int128>(v) * escala()) {}
    Decimal(long v) : m_(static_cast<__int128>(v) * escala()) {}
    Decimal(long long v) : m_(static_cast<__int128>(v) * escala()) {}

    // Parses "1234.56", "-0,5", "1.234,56" (Brazilian, with grouping) and "1e3"-free plain texts.
    // The decimal separator is the last '.' or ',' when both appear; a lone ',' is decimal;
    // a lone '.' is decimal too (database and C locale). Returns false on anything else.
    static bool tentarLer(QStringView texto, Decimal &saida);
    static Decimal deTexto(QStringView texto);       // throws std::invalid_argument when not a number
    static Decimal deMantissa(__int128 m) { Decimal d; d.m_ = m; return d; }
    static Decimal deInteiroEscalado(long long valor, int casas); // valor * 10^-casas

    // Canonical text with '.' as separator, trailing zeros removed ("12.5", "-3", "0").
    QString paraTexto() const;
    // Text with a fixed number of decimals, rounded half away from zero; '.' as separator.
    QString paraTexto(int casas) const;
    // Brazilian text: "1.234,56" (grouping optional).
    QString paraTextoBR(int casas, bool agrupar = true) const;

    Decimal arredondado(int casas) const;            // half away from zero
    Decimal arredondadoPar(int casas) const;         // a half taken to the even digit
    Decimal truncado(int casas) const;               // towards zero
    long long parteInteira() const;                  // truncated towards zero
    double paraDouble() const;                       // for charts and display scaling only
    bool ehZero() const { return m_ == 0; }
    bool negativo() const { return m_ < 0; }
    Decimal abs() const { return m_ < 0 ? deMantissa(-m_) : *this; }
    __int128 mantissa() const { return m_; }

    Decimal operator-() const { return deMantissa(-m_); }
    Decimal operator+(const Decimal &o) const;
    Decimal operator-(const Decimal &o) const;
    Decimal operator*(const Decimal &o) const;
    Decimal operator/(const Decimal &o) const;       // throws std::domain_error on division by zero
    Decimal &operator+=(const Decimal &o) { return *this = *this + o; }
    Decimal &operator-=(const Decimal &o) { return *this = *this - o; }
    Decimal &operator*=(const Decimal &o) { return *this = *this * o; }
    Decimal &operator/=(const Decimal &o) { return *this = *this / o; }
    auto operator<=>(const Decimal &o) const { return m_ <=> o.m_; }
    bool operator==(const Decimal &o) const { return m_ == o.m_; }

    static constexpr __int128 escala() {
        __int128 e = 1;
        for (int i = 0; i < Casas; ++i) e *= 10;
        return e;
    }

private:
    __int128 m_ = 0;
};

Q_DECLARE_METATYPE(Decimal)
