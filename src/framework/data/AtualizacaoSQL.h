#pragma once
// The update object of a dataset with cached updates: the three statements that write a
// pending row. Parameters are named after the fields: ":coluna" takes the row's new value,
// ":OLD_coluna" the value the row had when it was read.
#include <QString>
#include <QStringList>

struct TAtualizacaoSQL {
    QString sqlModificar;   // modify statement ("update ... where chave = :OLD_chave")
    QString sqlInserir;     // insert statement
    QString sqlExcluir;     // delete statement

    bool vazia() const { return sqlModificar.isEmpty() && sqlInserir.isEmpty() && sqlExcluir.isEmpty(); }
};

// The statements of a one-table register: update of every column by the old key values,
// insert of every column, delete by the old key values. Names come from the program.
TAtualizacaoSQL AtualizacaoTabela(const QString &tabela, const QStringList &chaves, const QStringList &colunas);
