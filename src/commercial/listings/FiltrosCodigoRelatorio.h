#pragma once
// The code filters of the commercial report windows: each one a row of a grid layout with its
// caption, code edit, list button and read-only description edit, bound to its describe and
// list SELECTs through the standard code lookup. An empty code edit means no filter.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariantList>

class QGridLayout;
class QLineEdit;
class QWidget;
class TCriadorLookup;

class TFiltrosCodigoRelatorio : public QObject {
    Q_OBJECT
public:
    explicit TFiltrosCodigoRelatorio(QObject *pai) : QObject(pai) {}

    // Adds caption, code edit (named codigo), button (botao) and description edit (descricao)
    // at the row and column given; extras are hidden description edits filled before the shown
    // one (a product's packaging segment). parametros are bound after the code or pattern.
    QLineEdit *adicionar(QGridLayout *grade, int linha, int coluna, const QString &rotulo, const char *codigo, const char *botao,
                         const char *descricao, const QString &sqlDescricao, const QString &sqlLista, QLineEdit **descricaoEdit,
                         const QList<QWidget *> &extras = {}, const QVariantList &parametros = {});
    // The describe (slDescricao) or list (slLista) SELECT of a code edit; empty for another control.
    QString sql(QWidget *edit, int tipo) const;
    TCriadorLookup *lookup(QWidget *edit) const { return m_lookups.value(edit); }
    // Replaces a code edit's SELECTs and the values bound after its code or pattern (a list
    // narrowed by another filter).
    void redefinir(QWidget *edit, const QString &sqlDescricao, const QString &sqlLista, const QVariantList &parametros);

private:
    QHash<QWidget *, QPair<QString, QString>> m_sql;
    QHash<QWidget *, TCriadorLookup *> m_lookups;
};
