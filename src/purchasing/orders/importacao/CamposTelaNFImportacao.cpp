/*
 * Converts stored values to the text the import entry window shows and typed text back to values,
 * and builds its edits, buttons and grids with their object names set. No state is kept here, so
 * the functions can be called in any order. Each widget is created under the parent it is given,
 * which then deletes it.
 */
#include "purchasing/orders/importacao/CamposTelaNFImportacao.h"

#include "framework/text/TextoParaValor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

QString fmtFNI(const Decimal &d) { return d.paraTextoBR(2, true); }
QString fmt0FNI(const Decimal &d) { return d.paraTextoBR(2, false); }
QString textoDataFNI(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
// Text that is not a complete, real date, such as the "//" of an untouched masked edit or
// 31/02/2024, gives an invalid QDate, so the caller has to test isValid().
QDate dataDoTextoFNI(const QString &t) { return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); }
bool ehValorFNI(const QVariant &v) { return v.metaType() == QMetaType::fromType<Decimal>() || v.typeId() == QMetaType::Double; }
QString textoGradeFNI(const QVariant &v)
{
    if (!v.isValid() || v.isNull()) return QString();
    // Decimal is tested by its type before the general toString(), which would not apply the
    // two-decimal format.
    if (v.metaType() == QMetaType::fromType<Decimal>()) return fmtFNI(v.value<Decimal>());
    if (v.typeId() == QMetaType::QDate) return textoDataFNI(v);
    return v.toString();
}

QLineEdit *novoEditFNI(QWidget *pai, const QString &nome, bool leitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(leitura);
    return e;
}
QPushButton *novoBotaoFNI(QWidget *pai, const QString &nome, const QString &texto, const QString &dica)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setToolTip(dica);
    return b;
}
QLineEdit *editDataFNI(QWidget *pai, const QString &nome)
{
    auto *e = novoEditFNI(pai, nome);
    e->setInputMask(kMascaraDataFNI);
    return e;
}
QTableWidget *novaGradeFNI(QWidget *pai, const QString &nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

Decimal numFNI(const QLineEdit *e) { return TextoParaValor(e->text()); }
