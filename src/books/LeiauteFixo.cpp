/*
 * Builds one record line from a layout table and a list of values, then encodes it.
 * MontarLinhaFixa checks the table, has each value format itself for its field and joins the
 * pieces; CodificarLinhaFixa turns the line into bytes and adds the line end. Values for N fields
 * end in NumeroNoCampo, which raises instead of cutting, while those for X fields pass through
 * TextoCP1252Seguro and are cut. No state is kept between calls.
 */
#include "books/LeiauteFixo.h"

#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"

namespace {

// Names the field in error messages by its inclusive range: a start of 3 and a width of 14 give
// "posições 3 a 16".
QString NomeCampoFixo(const TLeiauteFixo &leiaute, const TCampoFixo &campo)
{
    return QStringLiteral("campo %1 (posições %2 a %3) do registro %4")
        .arg(QString::fromLatin1(campo.nome))
        .arg(campo.inicio)
        .arg(campo.inicio + campo.largura - 1)
        .arg(QString::fromLatin1(leiaute.registro));
}

// An empty text returns true, so the caller must test for it separately.
bool SoDigitosAscii(const QString &texto)
{
    for (QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// digitos is what gets written and original is what the error shows: an amount of 12.34 is checked
// as "1234" but reported with its decimals.
QString NumeroNoCampo(const TLeiauteFixo &leiaute, const TCampoFixo &campo, const QString &digitos, const QString &original)
{
    if (digitos.isEmpty() || !SoDigitosAscii(digitos))
        throw ErroLeiauteFixo(QStringLiteral("O valor \"%1\" não é numérico no %2.").arg(original, NomeCampoFixo(leiaute, campo)));
    if (digitos.size() > campo.largura)
        throw ErroLeiauteFixo(
            QStringLiteral("O valor \"%1\" não cabe nas %2 posições do %3.").arg(original).arg(campo.largura).arg(NomeCampoFixo(leiaute, campo)));
    // The size check above keeps the count of zeros from going negative; "42" in a width of 5
    // becomes "00042".
    return QString(campo.largura - digitos.size(), u'0') + digitos;
}

} // namespace

// Scaling waits until formatar, because an X field writes the amount with its decimals and an N
// field writes the scaled integer.
TValorFixo TValorFixo::decimal(const Decimal &valor, int casas)
{
    TValorFixo v(Tipo::Decimal);
    v.m_decimal = valor;
    v.m_casas = casas;
    return v;
}

TValorFixo TValorFixo::data(const QDate &data)
{
    // An invalid date becomes an empty text, which gives blanks in an X field and raises in an N
    // field.
    return TValorFixo(data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString());
}

QString TValorFixo::formatar(const TLeiauteFixo &leiaute, const TCampoFixo &campo) const
{
    if (campo.formato == TFormatoCampoFixo::X) {
        QString texto;
        switch (m_tipo) {
        case Tipo::Texto: texto = m_texto; break;
        case Tipo::Inteiro: texto = QString::number(m_inteiro); break;
        case Tipo::Decimal: texto = m_decimal.paraTexto(m_casas); break;
        }
        // The conversion must come before the alignment: NFC can shorten the text, and the width
        // counts bytes only once each character is one byte.
        return AlinharTexto(TextoCP1252Seguro(texto), campo.largura, QStringLiteral("e"), true);
    }
    switch (m_tipo) {
    case Tipo::Texto: return NumeroNoCampo(leiaute, campo, m_texto, m_texto);
    case Tipo::Inteiro: {
        const QString t = QString::number(m_inteiro);   // a negative number is refused by its "-"
        return NumeroNoCampo(leiaute, campo, t, t);
    }
    case Tipo::Decimal: {
        Decimal escala(1);
        for (int i = 0; i < m_casas; ++i) escala *= Decimal(10);
        // Rounding comes after scaling: 12.345 with 2 casas becomes 1234.5, then 1235.
        const Decimal escalado = (m_decimal * escala).arredondado(0);
        const QString t = QString::number(escalado.parteInteira());
        return NumeroNoCampo(leiaute, campo, t, m_decimal.paraTexto(m_casas));
    }
    }
    return QString();
}

QString TextoCP1252Seguro(const QString &texto)
{
    // Composes a letter and its separate accent into one character, which CP1252 may have; left
    // apart, the accent would turn into a "?" of its own.
    const QString nfc = texto.normalized(QString::NormalizationForm_C);
    QString r;
    r.reserve(nfc.size());
    // Going by code point, not by QChar, makes a surrogate pair a single "?" instead of two.
    for (const char32_t cp : nfc.toUcs4()) {
        if (cp < 0x20 || cp == 0x7F) {
            r += u' ';
            continue;
        }
        if (cp > 0xFFFF) {
            r += u'?';
            continue;
        }
        const QChar c(static_cast<char16_t>(cp));
        const QByteArray b = CodificarCP1252(QString(c));
        r += (b == "?" && c != u'?') ? QChar(u'?') : c;
    }
    return r;
}

void ValidarLeiauteFixo(const TLeiauteFixo &leiaute)
{
    // proxima is the next free position: widths 2 and 14 take it from 1 to 3 to 17, which fits a
    // tamanhoLinha of 16.
    int proxima = 1;
    for (const TCampoFixo &campo : leiaute.campos) {
        if (campo.inicio != proxima || campo.largura <= 0)
            throw ErroLeiauteFixo(QStringLiteral("O leiaute do registro %1 está deslocado no campo %2 (posição %3, esperada %4).")
                                      .arg(QString::fromLatin1(leiaute.registro), QString::fromLatin1(campo.nome))
                                      .arg(campo.inicio)
                                      .arg(proxima));
        proxima += campo.largura;
    }
    if (proxima != leiaute.tamanhoLinha + 1)
        throw ErroLeiauteFixo(QStringLiteral("O leiaute do registro %1 soma %2 posições em vez de %3.")
                                  .arg(QString::fromLatin1(leiaute.registro))
                                  .arg(proxima - 1)
                                  .arg(leiaute.tamanhoLinha));
}

QString MontarLinhaFixa(const TLeiauteFixo &leiaute, std::initializer_list<TValorFixo> valores)
{
    ValidarLeiauteFixo(leiaute);
    // The loop below advances the value iterator once per field, so unequal counts would read past
    // the end or drop values.
    if (valores.size() != leiaute.campos.size())
        throw ErroLeiauteFixo(QStringLiteral("O registro %1 recebeu %2 valores para %3 campos.")
                                  .arg(QString::fromLatin1(leiaute.registro))
                                  .arg(valores.size())
                                  .arg(leiaute.campos.size()));
    QString linha;
    linha.reserve(leiaute.tamanhoLinha);
    auto valor = valores.begin();
    for (const TCampoFixo &campo : leiaute.campos) {
        const QString texto = (valor++)->formatar(leiaute, campo);
        // Before the append, the line's length must be the number of positions that precede the
        // field.
        if (texto.size() != campo.largura || linha.size() != campo.inicio - 1)
            throw ErroLeiauteFixo(QStringLiteral("O %1 ficou fora da sua posição.").arg(NomeCampoFixo(leiaute, campo)));
        linha += texto;
    }
    return linha;
}

QByteArray CodificarLinhaFixa(const TLeiauteFixo &leiaute, const QString &linha)
{
    QByteArray bytes = CodificarCP1252(linha);
    // Counts bytes before CR LF is added, so the line end is not part of the record's width.
    if (bytes.size() != leiaute.tamanhoLinha)
        throw ErroLeiauteFixo(QStringLiteral("A linha do registro %1 tem %2 posições em vez de %3.")
                                  .arg(QString::fromLatin1(leiaute.registro))
                                  .arg(bytes.size())
                                  .arg(leiaute.tamanhoLinha));
    bytes += "\r\n";
    return bytes;
}
