#pragma once
// Positional ":0, :1, ..." parameters of the system's SQL texts, turned into the server's
// "$1, $2, ..." form. Quotes, comments, dollar-quoted bodies and "::" casts are left alone.
#include <QString>
#include <QStringList>

struct SQLConvertido {
    QString sql;              // with $1..$n in place of each occurrence
    QStringList nomes;        // name of each occurrence, in order of appearance ("0", "1", "cod" ...)
};

SQLConvertido ConverterParametros(const QString &sql);
