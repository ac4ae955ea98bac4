#pragma once
// The painter of the pricing grids' cells: the common grid painter (white text on the selected
// cell of the focused grid) with the text colour the window gives for the cell and, for a price
// that differs from the row's ideal price, the legend's marker in a square as high as the cell
// at its left, the value after it. Editing keeps the pricing grids' numeric editor.
#include "pricing/formation/AparenciaCelulaPreco.h"
#include "pricing/formation/DelegadoNumerico.h"

#include <QIcon>
#include <functional>

// The legend's marker images.
QIcon IconeMarcadorPreco(TMarcadorPreco marcador);

class TPintorCelulaPreco : public TDelegadoNumericoPreco {
public:
    using TDelegadoNumericoPreco::TDelegadoNumericoPreco;
    // how the cell (row, column) is drawn
    std::function<TAparenciaCelula(int, int)> Aparencia;
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
};
