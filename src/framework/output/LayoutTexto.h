#pragma once
// Column work of the fixed-width text layouts (dot-matrix prints): padding or cutting a
// value to a column, separator lines and word-wrapping.
#include <QString>
#include <QStringList>

// Fits the text to the width. Mode "e" left-aligned (blanks on the right), "d" right-aligned
// (blanks on the left), "c" centred (an odd blank goes to the right); any other mode leaves
// the text as it is. A longer text is cut only when cortar is set: "e" and "c" keep its
// first width characters, any other mode its last ones.
QString AlinharTexto(const QString &texto, int largura, const QString &modo, bool cortar);
// The same fitting appended to a line being built (modo 'e', 'd' or 'c'; any other: as it stands).
void AcrescentarAlinhado(QString &linha, const QString &texto, int largura, char modo, bool cortar);

// quantidade copies of the character; at least one.
QString RepetirCaractere(QChar caractere, int quantidade);

// Breaks the text into lines of at most the width, word by word (a word longer than the
// width makes a line of its own). With juntarLinhas every CR LF of the text becomes a blank;
// otherwise a CR ends the line. Lines are trimmed; empty ones are kept only with
// manterLinhasVazias.
QStringList QuebrarTexto(const QString &texto, int largura, bool juntarLinhas, bool manterLinhasVazias);
