#pragma once
// The text a value is sent to the server as, as every bound value of a statement is (a null
// or invalid value: none), for values sent inside a document, such as the rows of a JSON
// array read back with json_populate_recordset. Not for binary values (bytea).
#include <QString>
#include <QVariant>

#include <optional>

std::optional<QString> TextoValorSQL(const QVariant &v);
