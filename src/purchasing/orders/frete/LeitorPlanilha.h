#pragma once
// The cells of the first sheet of a spreadsheet file: an .xlsx workbook read as the zip of XML
// parts it is (shared strings, inline strings, numbers, booleans), or a semicolon .csv (quoted
// cells with doubled quotes; UTF-8, else Latin-1). Cells keep their text; a number keeps the
// text the file holds ("45123.5"), so a date serial is converted by whoever knows the column.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct TPlanilhaLida {
    // rows from the first (row 1 at index 0); each row as long as its last filled cell
    QList<QStringList> linhas;
    QString celula(int linha, int coluna) const;   // 1-based, as the sheet numbers them; "" outside
};

// Raises (Excecao) with a clear message when the file cannot be read or is no spreadsheet.
TPlanilhaLida LerPlanilha(const QString &arquivo);

// The letter of a column (1 → "A", 27 → "AA").
QString LetraColuna(int coluna);
// A cell as a date and time: a spreadsheet serial (days since 30/12/1899, the fraction the
// time) or "dd/MM/yyyy" with an optional " hh:mm[:ss]"; invalid when neither.
QDateTime DataHoraCelula(const QString &texto);
