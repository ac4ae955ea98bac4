#pragma once
// An SQL provider built from a table, a key and a description: the describe SELECT reads the
// description where the key equals ":0"; the list SELECT lists the key (named Codigo when it
// has no alias) and the description where the key, as text, is "like :0", ordered by the key.
// Table, key and description are program text, never typed input.
#include "framework/search/EventoSQLLookup.h"

#include <QString>

class TCriadorSQL {
public:
    // Key "cestnum as CEST", description "cast(cestdes as varchar(100)) as Descricao".
    TCriadorSQL(const QString &tabela, const QString &chave, const QString &descricao);
    // From a SELECT of the report filters: its first column is the key.
    static TCriadorSQL CreateDeSQL(const QString &select);

    QString Tabela;
    QString Chave;
    QString Descricao;
    QString SQLDescricao;
    QString SQLLista;

    // Kind 1 gives SQLDescricao, kind 2 SQLLista, any other nothing.
    void ObterSQL(QWidget *sender, int tipo, QString &sql) const;
    // A provider that keeps its own copy (for TCriadorLookup).
    TEventoSQLLookup Provedor() const;

private:
    TCriadorSQL() = default;
};
