#pragma once
// The whole content of a file the test wrote or had written; empty when it cannot be read.
#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray LerArquivo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
