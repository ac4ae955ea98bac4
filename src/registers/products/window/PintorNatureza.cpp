/*
 * Picks one text colour for a whole row from the value of a single dataset field, then hands each
 * cell to the shared grid painter with that colour.
 */
#include "registers/products/window/PintorNatureza.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/grid/PintorGrade.h"

#include <QTableView>

TPintorNatureza::TPintorNatureza(QTableView *grade, TDataSet *consulta, QString campo, std::function<QColor(const QString &)> cor)
    : QStyledItemDelegate(grade), m_consulta(consulta), m_campo(std::move(campo)), m_cor(std::move(cor))
{
    // The view does not own its delegate; the grid, as parent, frees it.
    grade->setItemDelegate(this);
}

QColor TPintorNatureza::corDaLinha(int linha) const
{
    const TCampo *c = m_consulta && m_consulta->ativo() ? m_consulta->localizarCampo(m_campo) : nullptr;
    // An invalid colour, also the answer for a closed dataset or unknown field, paints black.
    if (!c || linha < 0 || linha >= m_consulta->quantidadeRegistros()) return {};
    return m_cor(m_consulta->valorNaPosicao(linha, *c).toString().trimmed());
}

void TPintorNatureza::paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    const QColor cor = corDaLinha(indice.row());
    PintarCelulaGrade(pintor, opcao, indice, cor.isValid() ? cor : QColor(Qt::black));
}
