#pragma once
// Reads one entry of a zip file (an .xlsx) for the export tests.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The entry's uncompressed bytes; empty when the file or the entry cannot be read.
QByteArray LerEntradaZip(const QString &arquivo, const QString &entrada);
QStringList EntradasZip(const QString &arquivo);
