#pragma once
// Writes a small zip file (an .xlsx's parts) for the readers' tests: each part stored or
// deflated, and when asked with a false size in its headers (as a hostile file would).
#include <QByteArray>
#include <QList>
#include <QString>

struct TParteZipTeste {
    QString nome;
    QByteArray dados;
    bool comprimir = false;
    qint64 tamanhoDeclarado = -1;   // the uncompressed size the headers announce (-1: the real one)
};

// The zip's bytes.
QByteArray MontarZipTeste(const QList<TParteZipTeste> &partes);
