/*
 * Turns database-style values into the text shown to the user and decides which of them count as
 * empty. TextoVariant and VariantVazio both start from classeDoValor, which reduces the many
 * QVariant types to a few classes, so a new type has to be placed there and handled in both. Two
 * fixed date-times stand for an empty date and are recognised by their formatted text.
 */
#include "framework/text/TextoVariant.h"

#include "framework/core/Decimal.h"
#include "framework/db/Consulta.h"
#include "framework/text/Formatos.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace {
enum class ClasseValor { Vazio, Texto, Inteiro, Real, DecimalFixo, Data, DataHora, Logico, Outro };

ClasseValor classeDoValor(const QVariant &v)
{
    // Comes before the switch so that a null of a known type is Vazio and not an empty value of
    // that type.
    if (!v.isValid() || v.isNull()) return ClasseValor::Vazio;
    switch (v.typeId()) {
    case QMetaType::QString: case QMetaType::QChar: case QMetaType::QByteArray:
        return ClasseValor::Texto;
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return ClasseValor::Inteiro;
    case QMetaType::Float: case QMetaType::Double:
        return ClasseValor::Real;
    case QMetaType::QDate:
        return ClasseValor::Data;
    case QMetaType::QDateTime:
        return ClasseValor::DataHora;
    case QMetaType::Bool:
        return ClasseValor::Logico;
    default:
        // The type id of Decimal is assigned at run time, so it cannot be a case label.
        return v.typeId() == qMetaTypeId<Decimal>() ? ClasseValor::DecimalFixo : ClasseValor::Outro;
    }
}

QDateTime comoDataHora(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}

bool ehMarcadorDataVazia(const QDateTime &d)
{
    // The time is part of the comparison: the same days at any time but midnight are real dates.
    const QString t = d.toString(FormatoDataHora);
    return t == QLatin1String("01/01/1500 00:00:00") || t == QLatin1String("30/12/1899 00:00:00");
}
} // namespace

QString TextoVariant(const QVariant &valor)
{
    switch (classeDoValor(valor)) {
    case ClasseValor::Texto:
        // Bytes are read as Latin-1, one character each; toString() would decode them as UTF-8.
        return valor.typeId() == QMetaType::QByteArray ? QString::fromLatin1(valor.toByteArray()) : valor.toString();
    case ClasseValor::Inteiro:
        // Values above the largest long long would come out wrong through toLongLong.
        return valor.typeId() == QMetaType::ULongLong ? QString::number(valor.toULongLong())
                                                      : QString::number(valor.toLongLong());
    case ClasseValor::Real:
        // The locale is named here, so the result does not depend on the default one: 1234.5 gives
        // "1.234,50".
        return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor.toDouble(), 'f', 2);
    case ClasseValor::DecimalFixo:
        return valor.value<Decimal>().paraTextoBR(2);
    case ClasseValor::Data:
    case ClasseValor::DataHora: {
        const QDateTime d = comoDataHora(valor);
        // Midnight is left out for ordinary dates but kept for the empty markers: 10/01/2027
        // 00:00:00 gives "10/01/2027", while 30/12/1899 00:00:00 is written in full.
        if (ehMarcadorDataVazia(d) || d.time() != QTime(0, 0)) return d.toString(FormatoDataHora);
        return d.toString(FormatoData);
    }
    case ClasseValor::Logico:
        return valor.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    case ClasseValor::Vazio:
    case ClasseValor::Outro:
        break;
    }
    return {};
}

QVariant VariantComoTexto(const QVariant &valor)
{
    // A list is converted item by item, one level deep; a list inside it gives "" like other
    // unknown types.
    if (valor.typeId() == QMetaType::QVariantList) {
        QVariantList r;
        for (const QVariant &v : valor.toList()) r << QVariant(TextoVariant(v));
        return r;
    }
    return QVariant(TextoVariant(valor));
}

// Not the same as an empty TextoVariant: a type of class Outro has no text yet is not empty here,
// and false is a value like true. A text of blanks is not empty either.
bool VariantVazio(const QVariant &valor)
{
    switch (classeDoValor(valor)) {
    case ClasseValor::Vazio:
        return true;
    case ClasseValor::Texto:
        return valor.toString().isEmpty();
    case ClasseValor::Inteiro:
        return valor.toLongLong() == 0 && valor.toULongLong() == 0;
    case ClasseValor::Real:
        return valor.toDouble() == 0.0;
    case ClasseValor::DecimalFixo:
        return valor.value<Decimal>().ehZero();
    case ClasseValor::Data:
    case ClasseValor::DataHora:
        return ehMarcadorDataVazia(comoDataHora(valor));
    case ClasseValor::Logico:
    case ClasseValor::Outro:
        break;
    }
    return false;
}

QString TextoDataLista(const QDateTime &data, const QString &formato)
{
    // Looks at the date part alone, whatever the time, unlike ehMarcadorDataVazia.
    if (!data.isValid() || EhDataVazia(data.date())) return {};
    return data.toString(formato);
}
