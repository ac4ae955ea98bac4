#pragma once
// The painter of the pricing grids' cells: the common grid painter (white text on the selected
// cell of the focused grid) with the text colour the window gives for the cell and, for a price
// that differs from the row's ideal price, the legend's marker in a square as high as the cell
// at its left, the value after it. Editing is the framework's cell editor with every column
// numeric (digits and one comma, opened with its text selected).
#include "pricing/formation/AparenciaCelulaPreco.h"
#include "framework/grid/EditorCelula.h"

#include <QIcon>
#include <functional>

// The legend's marker images.
QIcon IconeMarcadorPreco(TMarcadorPreco marcador);

class TPintorCelulaPreco : public TEditorCelulaGrade {
public:
    explicit TPintorCelulaPreco(QObject *pai = nullptr) : TEditorCelulaGrade(pai) { definirTodasNumericas(true); }
    // how the cell (row, column) is drawn
    std::function<TAparenciaCelula(int, int)> Aparencia;
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
};
