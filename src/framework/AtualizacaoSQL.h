#pragma once
// The update object of a dataset with cached updates: the three statements that write a
// pending row. Parameters are named after the fields: ":coluna" takes the row's new value,
// ":OLD_coluna" the value the row had when it was read.
#include <QString>

struct TAtualizacaoSQL {
    QString sqlModificar;   // modify statement ("update ... where chave = :OLD_chave")
    QString sqlInserir;     // insert statement
    QString sqlExcluir;     // delete statement

    bool vazia() const { return sqlModificar.isEmpty() && sqlInserir.isEmpty() && sqlExcluir.isEmpty(); }
};
