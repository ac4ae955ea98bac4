/*
 * Lays out code filters in a grid and keeps, per code edit, its two SELECTs and its lookup. The
 * lookup fetches its SQL through a callback into sql() at each request, so redefinir takes effect
 * without creating the lookup again.
 */
#include "commercial/listings/FiltrosCodigoRelatorio.h"

#include "framework/search/CriadorLookup.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

QLineEdit *TFiltrosCodigoRelatorio::adicionar(QGridLayout *grade, int linha, int coluna, const QString &rotulo, const char *codigo,
                                              const char *botao, const char *descricao, const QString &sqlDescricao, const QString &sqlLista,
                                              QLineEdit **descricaoEdit, const QList<QWidget *> &extras, const QVariantList &parametros)
{
    // The grid must already be installed on a widget, otherwise the new controls get no parent
    // here. Each filter takes four columns: starting at 0 it fills 0 to 3, so a second one on the
    // same row starts at 4.
    QWidget *pai = grade->parentWidget();
    grade->addWidget(new QLabel(rotulo, pai), linha, coluna);
    auto *c = new QLineEdit(pai);
    c->setObjectName(QString::fromLatin1(codigo));
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(botao));
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    auto *d = new QLineEdit(pai);
    d->setObjectName(QString::fromLatin1(descricao));
    d->setReadOnly(true);
    d->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(c, linha, coluna + 1);
    grade->addWidget(b, linha, coluna + 2);
    grade->addWidget(d, linha, coluna + 3);
    if (descricaoEdit) *descricaoEdit = d;
    // Stored before the lookup is created, so the callback finds the texts from its first request.
    m_sql.insert(c, {sqlDescricao, sqlLista});
    QList<QWidget *> descricoes = extras;
    descricoes << d;
    // The callback captures this object, which must therefore outlive any request the lookup
    // makes.
    auto *l = TCriadorLookup::Create(c, descricoes, b, [this](QWidget *sender, int tipo, QString &texto) { texto = sql(sender, tipo); });
    l->ParametrosAdicionais = parametros;
    m_lookups.insert(c, l);
    return c;
}

QString TFiltrosCodigoRelatorio::sql(QWidget *edit, int tipo) const
{
    const auto i = m_sql.constFind(edit);
    if (i == m_sql.constEnd()) return {};
    return tipo == slDescricao ? i->first : tipo == slLista ? i->second : QString();
}

void TFiltrosCodigoRelatorio::redefinir(QWidget *edit, const QString &sqlDescricao, const QString &sqlLista, const QVariantList &parametros)
{
    // An edit that adicionar never registered is ignored; inserting it would leave SELECTs with no
    // lookup to use them.
    if (!m_sql.contains(edit)) return;
    m_sql.insert(edit, {sqlDescricao, sqlLista});
    if (TCriadorLookup *l = m_lookups.value(edit)) l->ParametrosAdicionais = parametros;
}
