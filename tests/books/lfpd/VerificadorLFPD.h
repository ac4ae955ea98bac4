#pragma once
// A checker of the LFPD file's structure written from the Ato COTEPE/ICMS 35/2005 layout,
// independent of the writer: fields per record code (extended by the C005 declarations),
// block openings and closings with their counts, one 9900 per code with its count, 9990 and
// 9999 against the lines.
#include <QByteArray>
#include <QHash>
#include <QStringList>

QStringList VerificarArquivoLFPD(const QByteArray &conteudo);
// The same checks with another table of fields per record code (the Dravel file's).
QStringList VerificarArquivoLFPD(const QByteArray &conteudo, const QHash<QString, int> &camposPorRegistro);
