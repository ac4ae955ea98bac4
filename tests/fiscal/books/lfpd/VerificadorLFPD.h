#pragma once
// A checker of the LFPD file's structure written from the Ato COTEPE/ICMS 35/2005 layout,
// independent of the writer: fields per record code (extended by the C005 declarations),
// block openings and closings with their counts, one 9900 per code with its count, 9990 and
// 9999 against the lines.
#include <QByteArray>
#include <QStringList>

QStringList VerificarArquivoLFPD(const QByteArray &conteudo);
