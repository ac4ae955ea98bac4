#pragma once
// The SQL provider of a code lookup: for a code control it answers the describe SELECT
// (kind 1: ":0" is the code, one column per description control) and the list SELECT (kind
// 2: "like :0" and an "order by"; the code column first, then the descriptions). It leaves
// the SQL empty for a control it does not know.
#include <QString>
#include <functional>

class QWidget;

enum TipoSQLLookup : int { slDescricao = 1, slLista = 2 };

using TEventoSQLLookup = std::function<void(QWidget *sender, int tipo, QString &sql)>;

// The provider's SQL of a kind for the control ("" when it has none).
inline QString SQLDoProvedor(const TEventoSQLLookup &provedor, QWidget *controle, int tipo)
{
    QString sql;
    if (provedor) provedor(controle, tipo, sql);
    return sql;
}
