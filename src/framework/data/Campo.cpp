/*
 * Converts field values between what the dataset stores, typed numbers and dates, and text for
 * editing or display. A TCampo holds no value of its own: reads and writes go through the dataset
 * in m_ds, which must outlive it. On the way in, converterTexto and converter bring a value to the
 * field's type or throw an ErroDataSet that carries the field. On the way out, the typed getters
 * replace null with a neutral value, textoDeEdicao gives the editable text and formatar the
 * display text. An invalid QVariant stands for null throughout.
 */
#include "framework/data/Campo.h"

#include "framework/input/ControlesForm.h"
#include "framework/data/DataSet.h"
#include "framework/data/ErroDataSet.h"
#include "framework/data/FormatoCampo.h"
#include "framework/text/Formatos.h"
#include "framework/text/TextoVariant.h"

#include <QTime>
#include <limits>

namespace {

// Decimal is a custom metatype, so it is recognised by comparing metatypes and tested ahead of the
// switches over built-in ids.
bool ehDecimal(const QVariant &v) { return v.metaType() == QMetaType::fromType<Decimal>(); }

// Reads a number out of a variant; ok turns false when the text form cannot be read. Callers must
// check it, because the returned value then means nothing.
Decimal paraDecimal(const QVariant &v, bool *ok)
{
    *ok = true;
    if (ehDecimal(v)) return v.value<Decimal>();
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort: return Decimal(v.toInt());
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::ULong: return Decimal(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        Decimal d;
        *ok = Decimal::tentarLer(QString::number(v.toDouble(), 'f', 10), d);
        return d;
    }
    default: {
        Decimal d;
        *ok = Decimal::tentarLer(v.toString().trimmed(), d);
        return d;
    }
    }
}

// A text made only of mask characters counts as empty ("  /  /    ", "__:__").
bool textoVazioDeMascara(const QString &t)
{
    for (QChar c : t)
        if (!(c == u' ' || c == u'_' || c == u'/' || c == u':' || c == u'.' || c == u'-')) return false;
    return true;
}

QDate lerData(const QString &t)
{
    for (const char *f : {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "yyyy-MM-dd"}) {
        QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) {
            // Qt places a two-digit year in the 1900s, so years before 1950 move up a century:
            // "05/03/24" reads as 1924 and becomes 2024, while "05/03/75" stays 1975. A four-digit
            // year such as 1924 matches an earlier format and is kept.
            if (qstrcmp(f, "dd/MM/yy") == 0 && d.year() < 1950) d = d.addYears(100);
            return d;
        }
    }
    return {};
}

QDateTime lerDataHora(const QString &t)
{
    for (const char *f : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "d/M/yyyy h:mm:ss", "d/M/yyyy h:mm",
                          "yyyy-MM-dd hh:mm:ss", "yyyy-MM-ddThh:mm:ss"}) {
        QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    // A text with a date alone is accepted and means midnight of that day.
    QDate d = lerData(t);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

QTime lerHora(const QString &t)
{
    for (const char *f : {"hh:mm:ss", "hh:mm", "h:mm:ss", "h:mm"}) {
        QTime h = QTime::fromString(t, QString::fromLatin1(f));
        if (h.isValid()) return h;
    }
    return {};
}

QString textoDecimal(const Decimal &d)
{
    QString s = d.paraTexto();
    s.replace(u'.', SeparadorDecimal);
    return s;
}

} // namespace

bool ValoresIguais(const QVariant &a, const QVariant &b)
{
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    // Null equals only null, so a null and an empty but non-null text count as different.
    if (na || nb) return na == nb;
    // When either side is a Decimal the comparison is numeric, so the integer 5 equals the Decimal
    // 5.00. If the other side cannot be read as a number, the two are unequal.
    if (ehDecimal(a) || ehDecimal(b)) {
        bool oa = false, ob = false;
        Decimal da = paraDecimal(a, &oa), db = paraDecimal(b, &ob);
        return oa && ob && da == db;
    }
    if (a.metaType() == b.metaType()) return a == b;
    // Values of different types, neither of them Decimal, are compared by their text, so the
    // integer 5 equals the text "5".
    return a.toString() == b.toString();
}

TCampo::TCampo(TDataSet *ds, QString nome, TipoCampo tipo, OrigemCampo origem)
    : m_ds(ds), m_nome(std::move(nome)), m_tipo(tipo), m_origem(origem)
{
}

bool TCampo::ehNumero() const
{
    return m_tipo == TipoCampo::Inteiro || m_tipo == TipoCampo::Grande || m_tipo == TipoCampo::Decimal || m_tipo == TipoCampo::Real;
}

int TCampo::larguraExibicao() const
{
    // A width set explicitly wins. Otherwise the type decides, with a text field using its
    // declared size when it has one.
    if (m_largura > 0) return m_largura;
    switch (m_tipo) {
    case TipoCampo::Texto: return m_tamanho > 0 ? m_tamanho : 30;
    case TipoCampo::Inteiro: return 10;
    case TipoCampo::Grande: return 15;
    case TipoCampo::Decimal:
    case TipoCampo::Real: return 12;
    case TipoCampo::Data: return 10;
    case TipoCampo::Hora: return 8;
    case TipoCampo::DataHora: return 19;
    case TipoCampo::Logico: return 5;
    default: return 10;
    }
}

Qt::Alignment TCampo::alinhamento() const
{
    // Zero flags mean that no alignment was set; numbers then go to the right and the rest to the
    // left.
    if (m_alinhamento) return m_alinhamento;
    return (ehNumero() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QVariant TCampo::valor() const { return m_ds->lerCampo(*this); }
QVariant TCampo::valorAntigo() const { return m_ds->lerCampoAntigo(*this); }
QString TCampo::texto() const { return textoDeEdicao(valor()); }
QString TCampo::textoExibicao() const { return formatar(valor()); }

int TCampo::inteiro() const
{
    const QVariant v = valor();
    if (!v.isValid()) return 0;
    // The fraction is dropped, not rounded: 7.9 gives 7.
    if (ehDecimal(v)) return int(v.value<Decimal>().parteInteira());
    // Text is trimmed before conversion, and text that is not an integer gives 0.
    if (v.metaType().id() == QMetaType::QString) return v.toString().trimmed().toInt();
    return v.toInt();
}

qlonglong TCampo::grande() const
{
    const QVariant v = valor();
    if (!v.isValid()) return 0;
    if (ehDecimal(v)) return v.value<Decimal>().parteInteira();
    if (v.metaType().id() == QMetaType::QString) return v.toString().trimmed().toLongLong();
    return v.toLongLong();
}

Decimal TCampo::decimal() const
{
    const QVariant v = valor();
    if (!v.isValid()) return {};
    bool ok = false;
    Decimal d = paraDecimal(v, &ok);
    // Null and unreadable values both come out as zero, so a caller that must tell them apart has
    // to test for null first.
    return ok ? d : Decimal();
}

double TCampo::real() const { return decimal().paraDouble(); }

bool TCampo::logico() const
{
    const QVariant v = valor();
    if (!v.isValid()) return false;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    const QString t = v.toString().trimmed().toUpper();
    // Values that are not Bool are judged by their text, so an integer 1 is true while 2 is false.
    return t == QLatin1String("S") || t == QLatin1String("T") || t == QLatin1String("TRUE") || t == QLatin1String("1");
}

QDate TCampo::data() const
{
    const QVariant v = valor();
    // A null date comes back as the DataVazia marker rather than an invalid QDate, and dataHora
    // does the same at midnight.
    if (!v.isValid()) return DataVazia();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

QDateTime TCampo::dataHora() const
{
    const QVariant v = valor();
    if (!v.isValid()) return QDateTime(DataVazia(), QTime(0, 0));
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

void TCampo::definirValor(const QVariant &v) { m_ds->escreverCampo(*this, v); }

// The conversion runs before the write, so a text it refuses throws without escreverCampo being
// called.
void TCampo::definirTexto(const QString &t) { m_ds->escreverCampo(*this, converterTexto(t)); }

// Turns typed text into a value of the field's type. The errors quote the text as typed and carry
// this field, which lets MostrarErroGravacao focus its control; the const_cast is there because
// this method is const.
QVariant TCampo::converterTexto(const QString &t) const
{
    // A text field keeps its input untouched, spaces included, and an empty text does not become
    // null here.
    if (m_tipo == TipoCampo::Texto) return QVariant(t);
    const QString s = t.trimmed();
    // For the other types a blank text or an unfilled mask such as "__:__" clears the field to
    // null.
    if (s.isEmpty() || textoVazioDeMascara(s)) return {};
    switch (m_tipo) {
    case TipoCampo::Inteiro:
    case TipoCampo::Grande: {
        bool ok = false;
        qlonglong n = s.toLongLong(&ok);
        // The number is parsed as 64 bits and then checked against int, so "3000000000" is refused
        // for Inteiro but accepted for Grande.
        if (!ok || (m_tipo == TipoCampo::Inteiro && (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())))
            throw ErroDataSet(QStringLiteral("'%1' is not a valid integer value").arg(t), const_cast<TCampo *>(this));
        return m_tipo == TipoCampo::Inteiro ? QVariant(int(n)) : QVariant(n);
    }
    case TipoCampo::Decimal:
    case TipoCampo::Real: {
        Decimal d;
        if (!Decimal::tentarLer(s, d))
            throw ErroDataSet(QStringLiteral("'%1' is not a valid floating point value").arg(t), const_cast<TCampo *>(this));
        return m_tipo == TipoCampo::Decimal ? QVariant::fromValue(d) : QVariant(d.paraDouble());
    }
    case TipoCampo::Data: {
        QDate d = lerData(s);
        if (!d.isValid()) throw ErroDataSet(QStringLiteral("'%1' is not a valid date").arg(t), const_cast<TCampo *>(this));
        return d;
    }
    case TipoCampo::DataHora: {
        QDateTime d = lerDataHora(s);
        if (!d.isValid()) throw ErroDataSet(QStringLiteral("'%1' is not a valid date and time").arg(t), const_cast<TCampo *>(this));
        return d;
    }
    case TipoCampo::Hora: {
        QTime h = lerHora(s);
        if (!h.isValid()) throw ErroDataSet(QStringLiteral("'%1' is not a valid time").arg(t), const_cast<TCampo *>(this));
        return h;
    }
    case TipoCampo::Logico: {
        const QString u = s.toUpper();
        if (u == QLatin1String("S") || u == QLatin1String("T") || u == QLatin1String("TRUE") || u == QLatin1String("VERDADEIRO") || u == QLatin1String("1"))
            return true;
        if (u == QLatin1String("N") || u == QLatin1String("F") || u == QLatin1String("FALSE") || u == QLatin1String("FALSO") || u == QLatin1String("0"))
            return false;
        throw ErroDataSet(QStringLiteral("'%1' is not a valid value").arg(t), const_cast<TCampo *>(this));
    }
    // The untrimmed text is stored as UTF-8, the encoding textoDeEdicao uses to read it back.
    case TipoCampo::Binario: return QVariant(t.toUtf8());
    default: return QVariant(t);
    }
}

// Brings an already typed value to the field's type. Strings take the same path as typed text, so
// both follow the same rules.
QVariant TCampo::converter(const QVariant &v) const
{
    if (!v.isValid() || v.isNull()) return {};
    const int id = v.metaType().id();
    if (id == QMetaType::QString) return converterTexto(v.toString());
    switch (m_tipo) {
    case TipoCampo::Texto:
        if (ehDecimal(v)) return QVariant(v.value<Decimal>().paraTexto());
        if (id == QMetaType::QDate) return QVariant(v.toDate().toString(FormatoData));
        if (id == QMetaType::QDateTime) return QVariant(v.toDateTime().toString(FormatoDataHora));
        return QVariant(v.toString());
    case TipoCampo::Inteiro:
    case TipoCampo::Grande: {
        bool ok = false;
        Decimal d = paraDecimal(v, &ok);
        // A Bool has no numeric text for paraDecimal to read, so its result is replaced by 1 or 0
        // here.
        if (id == QMetaType::Bool) { ok = true; d = Decimal(v.toBool() ? 1 : 0); }
        // A number with a fraction is refused rather than cut: 12.00 is stored as 12, while 12.5
        // throws.
        if (!ok || !(d == d.truncado(0)))
            throw ErroDataSet(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()), const_cast<TCampo *>(this));
        const long long n = d.parteInteira();
        if (m_tipo == TipoCampo::Inteiro) {
            if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())
                throw ErroDataSet(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()), const_cast<TCampo *>(this));
            return QVariant(int(n));
        }
        return QVariant(qlonglong(n));
    }
    case TipoCampo::Decimal:
    case TipoCampo::Real: {
        // A floating value for a Real field skips paraDecimal, which would round it to ten
        // decimals.
        if (m_tipo == TipoCampo::Real && (id == QMetaType::Double || id == QMetaType::Float)) return QVariant(v.toDouble());
        bool ok = false;
        Decimal d = paraDecimal(v, &ok);
        if (!ok) throw ErroDataSet(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()), const_cast<TCampo *>(this));
        return m_tipo == TipoCampo::Decimal ? QVariant::fromValue(d) : QVariant(d.paraDouble());
    }
    case TipoCampo::Data:
        if (id == QMetaType::QDate) return v;
        // A date field keeps only the day; the time part is dropped without an error.
        if (id == QMetaType::QDateTime) return QVariant(v.toDateTime().date());
        throw ErroDataSet(QStringLiteral("'%1' is not a valid date").arg(v.toString()), const_cast<TCampo *>(this));
    case TipoCampo::DataHora:
        if (id == QMetaType::QDateTime) return v;
        if (id == QMetaType::QDate) return QVariant(QDateTime(v.toDate(), QTime(0, 0)));
        throw ErroDataSet(QStringLiteral("'%1' is not a valid date and time").arg(v.toString()), const_cast<TCampo *>(this));
    case TipoCampo::Hora:
        if (id == QMetaType::QTime) return v;
        if (id == QMetaType::QDateTime) return QVariant(v.toDateTime().time());
        throw ErroDataSet(QStringLiteral("'%1' is not a valid time").arg(v.toString()), const_cast<TCampo *>(this));
    case TipoCampo::Logico:
        if (id == QMetaType::Bool) return v;
        // Here any non-zero number becomes true, and the stored value is then a plain Bool.
        return QVariant(v.toLongLong() != 0);
    case TipoCampo::Binario: return QVariant(v.toByteArray());
    default: return v;
    }
}

// Gives the text shown while editing, without the field's display format. Numbers use
// SeparadorDecimal in place of the point.
QString TCampo::textoDeEdicao(const QVariant &v) const
{
    if (!v.isValid() || v.isNull()) return {};
    if (ehDecimal(v)) return textoDecimal(v.value<Decimal>());
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        bool ok = false;
        Decimal d = paraDecimal(v, &ok);
        return ok ? textoDecimal(d) : v.toString();
    }
    case QMetaType::QDate: return v.toDate().toString(FormatoData);
    case QMetaType::QDateTime: return v.toDateTime().toString(FormatoDataHora);
    case QMetaType::QTime: return v.toTime().toString(FormatoHora);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

// Gives the display text. The steps run from the most specific to the most general: missing date,
// the aoObterTexto hook, the field's format, then the edit text.
QString TCampo::formatar(const QVariant &v) const
{
    if (!v.isValid() || v.isNull()) return {};
    // a missing date (the program's markers) shows blank in every list
    if (const int id = v.metaType().id(); id == QMetaType::QDate || id == QMetaType::QDateTime) {
        const QDateTime d = id == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        if (TextoDataLista(d, FormatoData).isEmpty()) return {};
    }
    // The hook replaces all formatting below it, and it is not called for nulls or missing dates,
    // which have already returned.
    if (aoObterTexto) return aoObterTexto(v);
    if (!m_formato.isEmpty()) {
        if (ehNumero()) {
            bool ok = false;
            Decimal d = paraDecimal(v, &ok);
            // A value that cannot be read as a number falls through to the plain text below
            // instead of showing as zero.
            if (ok) return FormatarNumero(m_formato, d);
        }
        const int id = v.metaType().id();
        if (id == QMetaType::QDate) return FormatarDataHora(m_formato, QDateTime(v.toDate(), QTime(0, 0)));
        if (id == QMetaType::QDateTime) return FormatarDataHora(m_formato, v.toDateTime());
        // FormatarDataHora needs a full date and time, so the time is paired with an arbitrary
        // fixed day.
        if (id == QMetaType::QTime) return FormatarDataHora(m_formato, QDateTime(QDate(2000, 1, 1), v.toTime()));
    }
    // Without a format, a date and time at exactly midnight shows the date alone.
    if (v.metaType().id() == QMetaType::QDateTime && v.toDateTime().time() == QTime(0, 0))
        return v.toDateTime().date().toString(FormatoData);
    return textoDeEdicao(v);
}

void TCampo::definirControle(QWidget *w) { m_controle = w; }
QWidget *TCampo::controle() const { return m_controle.data(); }

void TCampo::focar() const { FocarControle(m_controle.data()); }
