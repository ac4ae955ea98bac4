#pragma once
// The column layout of a grid (position, field, title, width, visibility) kept per user in an
// XML file, so a window can give each user back the columns as they left them.
#include <QList>
#include <QString>

class QTableView;

struct TDadosColuna {
    int IndexColuna = 0;   // the column's position on screen
    QString NomeCampo;
    QString Descricao;     // the title
    int Tamanho = 0;       // width in pixels
    bool Visivel = true;
};

struct TColunasGrid {
    QTableView *Grid = nullptr;
    QString NomeArquivo;   // base name of the file: letters, digits, "_", "-" and "."
    QList<TDadosColuna> Colunas;
};

// The file of the holder for the logged user: "<base>.xml" in the user's folder of grid
// settings under the program's configuration folder. Raises for a base name that is not a
// plain file name.
QString ArquivoColunasGrid(const QString &nomeArquivo);
// The holder's list becomes the grid's columns in order and the file is written again whole
// (replaced only once complete). Raises when it cannot be written.
void SalvarColunasGrid(TColunasGrid &holder);
// Reads the file back into the holder's list and gives the grid those columns' order, widths,
// visibility and titles (matched by field name; columns the file does not name stay as
// they are). False when the user has no such file.
bool CarregarColunasGrid(TColunasGrid &holder);
