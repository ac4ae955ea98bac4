#pragma once
// A general label layout (confgetiq): a sheet of labels on an ordinary printer, lengths in
// centimetres; and its test sheet: every label of the sheet filled with its lines, line n
// holding as many copies of the first digit of n as a line has characters.
#include "framework/output/PaginaDesenhada.h"

#include <QString>
#include <QVariant>
#include <functional>

struct TLayoutGeralEtiqueta {
    int id = 0;
    QString descricao, impressora, pagina, fonte;
    double margemSuperior = 0, margemEsquerda = 0;                   // of the sheet
    double largura = 0, altura = 0;                                  // of one label (column and row steps)
    double margemSuperiorEtiqueta = 0, margemEsquerdaEtiqueta = 0;   // inside a label
    int linhas = 0, caracteres = 0;                                  // text lines of a label, characters a line
    int linhasEtiqueta = 0, colunasEtiqueta = 0;                     // rows and columns of labels on a sheet
};

// The layout from its columns (a row read, or the record being edited in the window).
TLayoutGeralEtiqueta LayoutGeralEtiqueta(const std::function<QVariant(const QString &coluna)> &valor);
// The layout of an id; a layout that is not there raises a message.
TLayoutGeralEtiqueta LerLayoutGeralEtiqueta(int id);

// The text of line n of a test label: caracteres copies of n's first digit.
QString LinhaTesteEtiqueta(int n, int caracteres);

// Draws the texts, one a line, in the label of row and column (from 0) of the sheet: at the
// label's left margin, the first line's baseline one line below its top margin (centimetres).
void DesenharEtiquetaFolha(TPaginaDesenhada &pagina, const TLayoutGeralEtiqueta &layout, int linha, int coluna, const QStringList &textos);

// Draws the test sheet on the page (centimetres); zero rows, columns or lines draw nothing.
void DesenharTesteEtiquetas(TPaginaDesenhada &pagina, const TLayoutGeralEtiqueta &layout);

// The test print: the print preview ("Etiquetas"), portrait.
void ImprimirTesteEtiquetas(const TLayoutGeralEtiqueta &layout);
