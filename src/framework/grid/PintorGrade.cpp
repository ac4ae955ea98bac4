/*
 * Paints grid cells by hand: background, then one line of text at the top of the cell, numbers to
 * the right and the rest to the left. TPintorGrade::paint prepares the style option and hands it
 * to PintarCelulaGrade, which does not call the standard painting, so check marks and icons are
 * not drawn.
 */
#include "framework/grid/PintorGrade.h"

#include "framework/core/Decimal.h"

#include <QAbstractItemView>
#include <QPainter>

QPoint PosicaoTextoCelula(const QRect &celula, int larguraTexto, bool numerico, bool negrito)
{
    if (!numerico) return {celula.left() + 2, celula.top()};
    // QRect::right() is one pixel short of the edge, hence the + 1. For a cell at 10 with width
    // 100 and a text of 30, x is 78, or 72 in bold.
    return {celula.right() + 1 - larguraTexto - (negrito ? 8 : 2), celula.top()};
}

bool ValorNumerico(const QVariant &valor)
{
    switch (valor.typeId()) {
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Float: case QMetaType::Double:
        return true;
    default:
        // Decimal's type id is assigned at run time, so it cannot be a case label.
        return valor.typeId() == qMetaTypeId<Decimal>();
    }
}

void PintarCelulaGrade(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice,
                       const QColor &corFonte)
{
    const auto *grade = qobject_cast<const QAbstractItemView *>(opcao.widget);
    const bool selecionada = opcao.state & QStyle::State_Selected;
    const bool gradeComFoco = grade && grade->hasFocus();
    QFont fonte = opcao.font;
    const QVariant f = indice.data(Qt::FontRole);
    if (f.isValid()) fonte = f.value<QFont>();

    QBrush fundo = opcao.palette.brush(QPalette::Base);
    const QVariant b = indice.data(Qt::BackgroundRole);
    // Selection wins over the model's background, with or without focus; the white text needs the
    // grid focused.
    if (selecionada) fundo = opcao.palette.brush(QPalette::Highlight);
    else if (b.isValid()) fundo = b.value<QBrush>();
    pintor->save();
    pintor->fillRect(opcao.rect, fundo);
    pintor->setFont(fonte);
    pintor->setPen(selecionada && gradeComFoco ? QColor(Qt::white) : corFonte);
    const QString texto = indice.data(Qt::DisplayRole).toString();
    // The edit value decides the side, because the displayed one may be a number already formatted
    // as text.
    const bool numerico = ValorNumerico(indice.data(Qt::EditRole));
    const QFontMetrics metrica(fonte);
    const QPoint p = PosicaoTextoCelula(opcao.rect, metrica.horizontalAdvance(texto), numerico, fonte.bold());
    pintor->setClipRect(opcao.rect);
    pintor->drawText(QRect(p, QPoint(opcao.rect.right(), opcao.rect.bottom())), Qt::AlignLeft | Qt::AlignTop, texto);
    pintor->restore();
}

TPintorGrade::TPintorGrade(QObject *pai, QColor corFonte) : QStyledItemDelegate(pai), m_corFonte(corFonte) {}

void TPintorGrade::paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    QStyleOptionViewItem o = opcao;
    initStyleOption(&o, indice);
    PintarCelulaGrade(pintor, o, indice, m_corFonte);
}
