#pragma once
// A checker of Sintegra files written from the published manual of the Convênio ICMS 57/95
// layout, apart from the program's writer: every line 126 bytes and CR LF, known record
// types in the manual's order, each field of the known types numeric (N) or not as the
// manual says, dates real, states real, and record 90's counts against the lines.
#include <QByteArray>
#include <QStringList>

// The faults of the file's content; empty when it passes.
QStringList VerificarArquivoSintegra(const QByteArray &conteudo);
// The same for a file on disk (a missing file is a fault).
QStringList VerificarArquivoSintegraEmDisco(const QString &caminho);
