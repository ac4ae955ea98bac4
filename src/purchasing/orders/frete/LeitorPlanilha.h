#pragma once
// The cells of the first sheet of a spreadsheet file: an .xlsx workbook read as the zip of XML
// parts it is (shared strings, inline strings, numbers, booleans), or a semicolon .csv (quoted
// cells with doubled quotes; UTF-8, else Latin-1). Cells keep their text; a number keeps the
// text the file holds ("45123.5"), so a date serial is converted by whoever knows the column.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The reader's limits, checked before memory is taken: the bytes of one part of the workbook
// once inflated (and of a .csv file), the sheet format's own last row and column ("XFD"), and
// the rows, cell slots and shared texts held for the first sheet (a bill of a few thousand rows of 24
// columns is far below it). Past any of them the file is refused in words.
inline constexpr qint64 TamanhoMaximoPartePlanilha = 16 * 1024 * 1024;
inline constexpr int LinhaMaximaPlanilha = 1048576;
inline constexpr int ColunaMaximaPlanilha = 16384;
inline constexpr qint64 CelulasMaximasPlanilha = 500000;
// The characters of text the sheet's cells hold at most, all cells together: one shared text
// named by many cells (or many times by one) counts each time it is kept.
inline constexpr qint64 TextoMaximoPlanilha = 16 * 1024 * 1024;

struct TPlanilhaLida {
    // rows from the first (row 1 at index 0); each row as long as its last filled cell
    QList<QStringList> linhas;
    qint64 caracteres = 0;   // the text the cells hold, counted against TextoMaximoPlanilha
    QString celula(int linha, int coluna) const;   // 1-based, as the sheet numbers them; "" outside
};

// Raises (Excecao) with a clear message when the file cannot be read or is no spreadsheet.
TPlanilhaLida LerPlanilha(const QString &arquivo);

// The letter of a column (1 → "A", 27 → "AA").
QString LetraColuna(int coluna);
// A cell as a date and time: a spreadsheet serial (days since 30/12/1899, the fraction the
// time) or "dd/MM/yyyy" with an optional " hh:mm[:ss]"; invalid when neither.
QDateTime DataHoraCelula(const QString &texto);
