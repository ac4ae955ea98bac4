#pragma once
// Fixed-width records of the fiscal files (Sintegra, ROI). Each record type is a table of
// fields (start position, width, N numeric or X alphanumeric) and a line is built from one
// value per field, in the table's order:
// - N: digits only, zero-padded on the left; a value that does not fit its width, is
//   negative or holds anything but digits raises (a number is never cut);
// - X: left-aligned, blank-padded and cut to the width; control characters become blanks
//   and every character outside CP1252 becomes one "?", so each character is one byte;
// - amounts, quantities and rates are Decimal values times 10^casas, rounded half away
//   from zero; dates are "yyyymmdd".
// A line whose fields do not run from position 1 to the record's width with no gap raises:
// a shifted line is never written.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <initializer_list>
#include <span>

enum class TFormatoCampoFixo : char { N = 'N', X = 'X' };

struct TCampoFixo {
    const char *nome;
    int inicio;    // first position, from 1
    int largura;
    TFormatoCampoFixo formato;
};

struct TLeiauteFixo {
    const char *registro;   // the record type, named in errors ("50")
    int tamanhoLinha;       // every line of the file has this width
    std::span<const TCampoFixo> campos;
};

// A field's value that does not fit its format or a layout table that does not add up.
class ErroLeiauteFixo : public Excecao {
public:
    using Excecao::Excecao;
};

// One field's value, as it was given; the layout formats it.
class TValorFixo {
public:
    TValorFixo(const QString &texto) : m_tipo(Tipo::Texto), m_texto(texto) {}
    TValorFixo(const char *texto) : m_tipo(Tipo::Texto), m_texto(QString::fromUtf8(texto)) {}
    TValorFixo(int inteiro) : m_tipo(Tipo::Inteiro), m_inteiro(inteiro) {}
    TValorFixo(qlonglong inteiro) : m_tipo(Tipo::Inteiro), m_inteiro(inteiro) {}
    // The value times 10^casas, rounded half away from zero (N fields).
    static TValorFixo decimal(const Decimal &valor, int casas);
    static TValorFixo data(const QDate &data);
    // The text of the value in the field's format and width; raises ErroLeiauteFixo.
    QString formatar(const TLeiauteFixo &leiaute, const TCampoFixo &campo) const;

private:
    enum class Tipo { Texto, Inteiro, Decimal };
    explicit TValorFixo(Tipo tipo) : m_tipo(tipo) {}
    Tipo m_tipo;
    QString m_texto;
    qlonglong m_inteiro = 0;
    Decimal m_decimal;
    int m_casas = 0;
};

inline TValorFixo ValorFixo2(const Decimal &v) { return TValorFixo::decimal(v, 2); }        // amounts and rates
inline TValorFixo QuantidadeFixa3(const Decimal &v) { return TValorFixo::decimal(v, 3); }   // quantities
inline TValorFixo DataFixa(const QDate &d) { return TValorFixo::data(d); }
// A field of blanks (X) whatever its width.
inline TValorFixo BrancosFixos() { return TValorFixo(QString()); }

// The text an X field can hold: NFC, control characters as blanks, one "?" for each
// character outside CP1252 (a character beyond the basic plane too).
QString TextoCP1252Seguro(const QString &texto);

// Checks the table: fields from position 1, each starting where the last ended, up to the
// record's width.
void ValidarLeiauteFixo(const TLeiauteFixo &leiaute);
// The line of the record (without its line end); raises ErroLeiauteFixo.
QString MontarLinhaFixa(const TLeiauteFixo &leiaute, std::initializer_list<TValorFixo> valores);
// The line in CP1252 followed by CR LF; raises when it is not exactly the record's width.
QByteArray CodificarLinhaFixa(const TLeiauteFixo &leiaute, const QString &linha);
