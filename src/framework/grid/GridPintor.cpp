/*
 * Swaps the grid's item delegate for one that asks, at every cell it paints, whether the row
 * belongs to the current group. Group rows are drawn here in their own colours; the rest go to the
 * delegate the grid had before. The group's value is read from the group field when that field is
 * set and again each time the dataset scrolls, which also repaints the viewport. Nothing is
 * highlighted until DefinirCampoGrupo is called.
 */
#include "framework/grid/GridPintor.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/PintorGrade.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {
class TDelegadoGrupo : public QStyledItemDelegate {
public:
    TDelegadoGrupo(TGridPintor *pintor, QAbstractItemDelegate *anterior)
        : QStyledItemDelegate(pintor), m_pintor(pintor), m_anterior(anterior) {}

    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        if (!m_pintor->LinhaDoGrupo(indice.row())) {
            if (m_anterior) m_anterior->paint(p, opcao, indice);
            else QStyledItemDelegate::paint(p, opcao, indice);
            return;
        }
        const bool selecionada = m_pintor->Grid->currentIndex() == indice;
        const QColor fundo = selecionada ? QColor(0x00, 0x00, 0x80) : QColor(0x00, 0x80, 0x80);
        const QColor fonte = selecionada ? QColor(Qt::white) : QColor(0xFF, 0xFF, 0x00);
        QStyleOptionViewItem o = opcao;
        initStyleOption(&o, indice);
        p->save();
        p->fillRect(o.rect, fundo);
        p->setPen(fonte);
        p->setFont(o.font);
        const QString texto = indice.data(Qt::DisplayRole).toString();
        const QPoint pos = PosicaoTextoCelula(o.rect, QFontMetrics(o.font).horizontalAdvance(texto), ValorNumerico(indice.data(Qt::EditRole)),
                                              o.font.bold());
        p->setClipRect(o.rect);
        p->drawText(QRect(pos, o.rect.bottomRight()), Qt::AlignLeft | Qt::AlignVCenter, texto);
        p->restore();
    }

private:
    TGridPintor *m_pintor;
    // A view does not own its delegate, so the former one may be destroyed first; the pointer then
    // turns null and paint falls back to the standard drawing.
    QPointer<QAbstractItemDelegate> m_anterior;
};
} // namespace

TGridPintor::TGridPintor(QTableView *grade, TDataSet *consulta) : QObject(grade), Grid(grade), Consulta(consulta)
{
    setObjectName(QStringLiteral("GridPintor"));
    m_anterior = grade->itemDelegate();
    grade->setItemDelegate(new TDelegadoGrupo(this, m_anterior));
    if (consulta) {
        // The hook stays in the dataset and can outlive the grid, hence the guarded pointer. The
        // hook found there still runs afterwards, grouping or not.
        QPointer<TGridPintor> eu(this);
        auto anterior = consulta->aposRolar;
        consulta->aposRolar = [eu, anterior](TDataSet &d) {
            if (eu && eu->AgruparAtivo && eu->CampoGrupo) {
                eu->ValorGrupo = eu->CampoGrupo->inteiro();
                eu->Grid->viewport()->update();
            }
            if (anterior) anterior(d);
        };
    }
}

void TGridPintor::DefinirCampoGrupo(TCampo *campo)
{
    AgruparAtivo = true;
    CampoGrupo = campo;
    // Read at once: otherwise ValorGrupo would keep its old value, -1 at first, until the next
    // scroll.
    if (Consulta && Consulta->ativo() && !Consulta->vazio() && campo) ValorGrupo = campo->inteiro();
}

bool TGridPintor::LinhaDoGrupo(int linha) const
{
    // Zero and negative values count as no group, so rows holding them are never highlighted.
    if (!AgruparAtivo || !CampoGrupo || !Grid->hasFocus() || ValorGrupo <= 0 || !Consulta || !Consulta->ativo()) return false;
    if (linha < 0 || linha >= Consulta->quantidadeRegistros()) return false;
    const QVariant v = Consulta->valorNaPosicao(linha, *CampoGrupo);
    return v.isValid() && v.toLongLong() == ValorGrupo;
}
