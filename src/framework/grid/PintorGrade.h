#pragma once
// The common cell painter of data grids: white text on a selected cell of the focused grid,
// numbers right-aligned (a wider margin under a bold font), everything else from the left.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QStyledItemDelegate>

class QPainter;

// Where a cell's text starts (its top-left point).
QPoint PosicaoTextoCelula(const QRect &celula, int larguraTexto, bool numerico, bool negrito);
// Whether a model value is a number (integers, floating point, Decimal).
bool ValorNumerico(const QVariant &valor);

void PintarCelulaGrade(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice,
                       const QColor &corFonte);

// Delegate that paints every cell of a grid with PintarCelulaGrade.
class TPintorGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TPintorGrade(QObject *pai = nullptr, QColor corFonte = Qt::black);
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;

private:
    QColor m_corFonte;
};
