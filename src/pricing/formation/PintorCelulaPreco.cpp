/*
 * Draws a price cell in two steps: the callback Aparencia gives the colour and the marker, the
 * marker's square is painted first, and PintarCelulaGrade then draws the value in what is left of
 * the rectangle.
 */
#include "pricing/formation/PintorCelulaPreco.h"

#include "framework/grid/PintorGrade.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

QIcon IconeMarcadorPreco(TMarcadorPreco marcador)
{
    switch (marcador) {
    case TMarcadorPreco::MaiorQueIdeal: return QApplication::style()->standardIcon(QStyle::SP_ArrowUp);
    case TMarcadorPreco::MenorQueIdeal: return QApplication::style()->standardIcon(QStyle::SP_ArrowDown);
    case TMarcadorPreco::Nenhum: break;
    }
    return {};
}

void TPintorCelulaPreco::paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    QStyleOptionViewItem o = opcao;
    initStyleOption(&o, indice);
    // Without a callback the cell takes the default appearance.
    const TAparenciaCelula a = Aparencia ? Aparencia(indice.row(), indice.column()) : TAparenciaCelula{};
    if (a.marcador != TMarcadorPreco::Nenhum) {
        const int lado = o.rect.height();
        const QRect quadrado(o.rect.left(), o.rect.top(), lado, lado);
        pintor->fillRect(quadrado, o.state & QStyle::State_Selected ? o.palette.brush(QPalette::Highlight) : o.palette.brush(QPalette::Base));
        IconeMarcadorPreco(a.marcador).paint(pintor, quadrado);
        // The value gives up the square's width: a cell 100 wide and 20 high keeps 80 for its
        // text.
        o.rect.setLeft(o.rect.left() + lado);
    }
    PintarCelulaGrade(pintor, o, indice, a.fonte);
}
