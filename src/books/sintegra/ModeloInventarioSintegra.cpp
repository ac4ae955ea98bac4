/*
 * Holds an inventory in memory and serves it to a Qt view cell by cell, one item per row. The
 * owner hands over a whole inventory inside a model reset; later edits arrive through setData,
 * which changes the item in place and then emits two signals: one repaints the row, the other
 * gives the row's total before and after. The row total is computed from the item on each read, so
 * it has no stored copy to keep in step.
 */
#include "books/sintegra/ModeloInventarioSintegra.h"

TModeloInventarioSintegra::TModeloInventarioSintegra(QObject *pai) : QAbstractTableModel(pai) {}

void TModeloInventarioSintegra::definirInventario(TInventarioSintegra inventario)
{
    beginResetModel();
    // The swap must stay between the begin and end calls: the row count changes with it, and views
    // drop their old indexes on the reset.
    m_inventario = std::move(inventario);
    endResetModel();
}

// A valid parent is a cell, and cells of a flat table have no children, hence zero.
int TModeloInventarioSintegra::rowCount(const QModelIndex &pai) const { return pai.isValid() ? 0 : int(m_inventario.itens.size()); }

int TModeloInventarioSintegra::columnCount(const QModelIndex &pai) const { return pai.isValid() ? 0 : NumColunas; }

QVariant TModeloInventarioSintegra::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const TItemInventarioSintegra &i = m_inventario.itens[std::size_t(indice.row())];
    if (papel == Qt::TextAlignmentRole) {
        const int c = indice.column();
        return c == Codigo || c == ValorUnit || c == Qtde || c == ValorTotal ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    }
    if (papel != Qt::DisplayRole && papel != Qt::EditRole) return {};
    const bool edicao = papel == Qt::EditRole;
    switch (indice.column()) {
    case Codigo: return i.procod;
    case Ref: return i.proref;
    case Descricao: return i.prodes;
    case Embalagem: return i.uvedes;
    case UN: return i.uveun;
    case ValorUnit: return edicao ? i.vlUnit.paraTextoBR(2, false) : i.vlUnit.paraTextoBR(2);
    case Qtde: return i.qtde.paraTextoBR(1, !edicao);
    case ValorTotal: return i.vlItem().paraTextoBR(2);
    default: return {};
    }
}

QVariant TModeloInventarioSintegra::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return QAbstractTableModel::headerData(secao, orientacao, papel);
    // Indexed by section, so the titles must keep the order of the Coluna enum.
    static const char *const titulos[] = {"Código", "Ref", "Descrição", "Embalagem", "UN", "Valor Unit", "Qtde", "Valor Total"};
    return secao >= 0 && secao < NumColunas ? QString::fromUtf8(titulos[secao]) : QVariant();
}

Qt::ItemFlags TModeloInventarioSintegra::flags(const QModelIndex &indice) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    const int c = indice.column();
    if (c == Ref || c == Embalagem || c == ValorUnit || c == Qtde) f |= Qt::ItemIsEditable;
    return f;
}

bool TModeloInventarioSintegra::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    if (!indice.isValid() || papel != Qt::EditRole || indice.row() >= rowCount()) return false;
    TItemInventarioSintegra &i = m_inventario.itens[std::size_t(indice.row())];
    // Taken before the switch, because the edit overwrites the values the total comes from.
    const Decimal anterior = i.vlItem();
    switch (indice.column()) {
    case Ref: i.proref = valor.toString().left(30); break;
    case Embalagem: i.uvedes = valor.toString().left(50); break;
    case ValorUnit:
    case Qtde: {
        Decimal d;
        // Only a variant that really holds a Decimal skips the text parser; canConvert alone would
        // also accept other types that merely convert.
        if (valor.canConvert<Decimal>() && valor.metaType() == QMetaType::fromType<Decimal>()) d = valor.value<Decimal>();
        else if (!Decimal::tentarLer(valor.toString().trimmed(), d)) return false;
        if (d.negativo()) return false;
        // The unit value is cut to two places, 12.341 becoming 12.34, while the quantity keeps the
        // precision it was given.
        if (indice.column() == ValorUnit) i.vlUnit = d.arredondado(2);
        else i.qtde = d;
        break;
    }
    default: return false;
    }
    // The whole row is announced, since a new unit value or quantity also changes the total's
    // column.
    emit dataChanged(index(indice.row(), 0), index(indice.row(), NumColunas - 1));
    emit linhaAlterada(indice.row(), anterior, i.vlItem());
    return true;
}
