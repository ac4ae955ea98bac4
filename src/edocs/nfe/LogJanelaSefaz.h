#pragma once
// The time-stamped, coloured log of the windows that talk to the authority (the CT-e dialog,
// the service NF-e window) and its day's file.
#include <QString>

class QTextEdit;

// Appends " [hh:mm:ss]" in black and " " + text in the kind's colour (1 red, 3 green, any
// other black), then repaints and lets pending window messages run, so a long run shows.
void AdicionarLinhaLogSefaz(QTextEdit *log, const QString &texto, int tipo);
// Appends the text and a line break to the file, making its folder; raises when it cannot.
void AcrescentarArquivoLogSefaz(const QString &arquivo, const QString &texto);
