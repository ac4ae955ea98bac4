/*
 * Turns typed values into export text and finds fields by label. The kind given by the source
 * picks the format, and the value's own type is checked again where the two may differ, as with a
 * Decimal in a whole-number column.
 */
#include "framework/output/FonteExportacao.h"

int TFonteExportacao::indiceCampo(const QString &nome) const
{
    // When two fields share a label, the lower index wins.
    for (int i = 0; i < quantidadeCampos(); ++i)
        if (rotulo(i).compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

TipoCampo TipoDoValor(const QVariant &valor)
{
    if (!valor.isValid()) return TipoCampo::Outro;
    // Decimal gets its type id at run time, so it cannot be a case of the switch below.
    if (valor.metaType() == QMetaType::fromType<Decimal>()) return TipoCampo::Decimal;
    switch (valor.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QChar: return TipoCampo::Texto;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return TipoCampo::Inteiro;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: return TipoCampo::Grande;
    case QMetaType::Double:
    case QMetaType::Float: return TipoCampo::Real;
    case QMetaType::Bool: return TipoCampo::Logico;
    case QMetaType::QDate: return TipoCampo::Data;
    case QMetaType::QTime: return TipoCampo::Hora;
    case QMetaType::QDateTime: return TipoCampo::DataHora;
    case QMetaType::QByteArray: return TipoCampo::Binario;
    default: return TipoCampo::Outro;
    }
}

QString TextoCampoExportacao(TipoCampo tipo, const QVariant &valor)
{
    // An invalid QVariant and a valid one holding a null both take the null text of their kind.
    const bool nulo = !valor.isValid() || valor.isNull();
    switch (tipo) {
    case TipoCampo::Texto: return nulo ? QString() : valor.toString();
    case TipoCampo::Binario: return nulo ? QString() : QString::fromUtf8(valor.toByteArray());
    case TipoCampo::Inteiro:
    case TipoCampo::Grande:
        if (nulo) return QStringLiteral("0");
        if (valor.metaType() == QMetaType::fromType<Decimal>()) return QString::number(valor.value<Decimal>().parteInteira());
        return valor.toString();
    case TipoCampo::Logico: return nulo ? QStringLiteral("0") : (valor.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
    case TipoCampo::Decimal:
    case TipoCampo::Real: {
        if (nulo) return QStringLiteral("0,00");
        if (valor.metaType() == QMetaType::fromType<Decimal>()) return valor.value<Decimal>().paraTextoBR(2, false);
        // QString::number ignores the locale and writes a point with no thousands separator, so
        // one replacement is enough: 1234.5 gives "1234,50".
        return QString::number(valor.toDouble(), 'f', 2).replace(u'.', u',');
    }
    case TipoCampo::Data: {
        if (nulo) return QStringLiteral("01/01/1500");
        // A date column may deliver a date-time; its time is dropped. The month comes first in the
        // text, so 5 March starts with "03/05".
        const QDate d = valor.metaType().id() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
        return d.toString(QStringLiteral("MM/dd/yyyy"));
    }
    case TipoCampo::Hora: return nulo ? QStringLiteral("00:00:00") : valor.toTime().toString(QStringLiteral("hh:mm:ss"));
    case TipoCampo::DataHora:
        return nulo ? QStringLiteral("01/01/1500 00:00") : valor.toDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    default: return {};
    }
}

QString TextoCampoExportacao(const TFonteExportacao &fonte, int campo)
{
    // Reads the source's current row, so proximo must have answered true before.
    return TextoCampoExportacao(fonte.tipo(campo), fonte.valor(campo));
}
