/*
 * Reads one row by key and writes its columns, formatted as text, into the description controls.
 * The same emptiness test serves twice: on the keys, where one empty key clears the controls and
 * skips the query, and on each value read, where it blanks the control.
 */
#include "framework/search/Descricoes.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/FormatoCampo.h"
#include "framework/text/Formatos.h"
#include "framework/search/TextosDescricao.h"

namespace {

// Numeric zero counts as empty, so a key of 0 is not looked up and a value of 0 shows as blank,
// not as a formatted zero. A bool falls to the default: false is not empty and shows as "Falso".
bool vazio(const QVariant &v)
{
    if (!v.isValid() || v.isNull()) return true;
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().ehZero();
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return v.toDouble() == 0.0;
    case QMetaType::QDate: return EhDataVazia(v.toDate());
    // An empty-date marker with a time other than midnight still counts as a value.
    case QMetaType::QDateTime: return EhDataVazia(v.toDateTime().date()) && v.toDateTime().time() == QTime(0, 0);
    case QMetaType::QString: return v.toString().isEmpty();
    default: return false;
    }
}

QString texto(const QVariant &v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Decimal>()) return FormatarNumero(QStringLiteral("#,##0.00"), v.value<Decimal>());
    switch (v.metaType().id()) {
    case QMetaType::Double:
    // A double passes through text with 6 decimals to become a Decimal, so both types share one
    // format.
    case QMetaType::Float: return FormatarNumero(QStringLiteral("#,##0.00"), Decimal::deTexto(QString::number(v.toDouble(), 'f', 6)));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    case QMetaType::QDate: return v.toDate().toString(FormatoData);
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return d.time() == QTime(0, 0) ? d.date().toString(FormatoData) : d.toString(FormatoDataHora);
    }
    default: return v.toString();
    }
}

void mostrar(QWidget *controle, const QVariant &v) { DefinirTextoControle(controle, vazio(v) ? QString() : texto(v)); }

} // namespace

void CarregarDescricoes(const QString &sql, const QVariant &chaves, const QList<QWidget *> &controles)
{
    // A single key is wrapped in a list so that one loop tests both forms; the query still gets
    // chaves as passed.
    const QVariantList lista = chaves.metaType().id() == QMetaType::QVariantList ? chaves.toList() : QVariantList{chaves};
    for (const QVariant &c : lista) {
        if (vazio(c)) {
            for (QWidget *w : controles) DefinirTextoControle(w, QString());
            return;
        }
    }
    const QVariant r = SelecionarValor(sql, chaves);
    if (r.metaType().id() == QMetaType::QVariantList) {
        const QVariantList valores = r.toList();
        // Stops at the shorter list: with three controls and two columns the third control is left
        // untouched.
        for (int i = 0; i < controles.size() && i < valores.size(); ++i) mostrar(controles[i], valores[i]);
    } else if (!controles.isEmpty()) {
        mostrar(controles[0], r);
    }
}
