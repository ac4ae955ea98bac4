#pragma once
// Positional ":0, :1, ..." parameters of the system's SQL texts, turned into the server's
// "$1, $2, ..." form. Quotes, comments, dollar-quoted bodies and "::" casts are left alone.
// In a text whose placeholders are all numbers, given the values its numbers name (as many as
// its highest number and one), ":N" is the N-th value wherever it stands, and one value used
// twice is written twice as the same ":N". A text given any other count of values (pieces each
// numbered from ":0", joined with their values listed in the order their marks stand) and a
// text of named placeholders (":cod", the data set's field names, the searches bound by name)
// take their values in the order the marks stand, a repeated name its first occurrence's.
#include <QString>
#include <QStringList>

struct SQLConvertido {
    QString sql;              // with $1..$n in place of each occurrence
    QStringList nomes;        // name of each occurrence, in order of appearance ("0", "1", "cod" ...)
    QList<int> valores;       // the value each occurrence takes by its number (its place for names)
    bool numerados = true;    // every placeholder is a number
    int valoresNumerados = 0;    // its highest number and one (0 without numbers)
    int quantidadeValores = 0;   // the values it may be given: its occurrences or valoresNumerados, the larger
};

SQLConvertido ConverterParametros(const QString &sql);
