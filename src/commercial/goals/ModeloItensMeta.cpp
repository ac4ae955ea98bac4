/*
 * Presents the item rows of one goal member as a table, reading them from the TItensMeta it was
 * given rather than keeping a copy. Rows exist only while the model is active and the store
 * reports the member as loaded; rowCount and linha apply the same test, so the views never ask for
 * a row that linha cannot give. A typed cell goes through setData, which changes a copy of the row
 * and hands it to gravarLinha.
 */
#include "commercial/goals/ModeloItensMeta.h"

#include "framework/core/Excecao.h"

#include <QColor>

TModeloItensMeta::TModeloItensMeta(TItensMeta *itens, QList<TColunaItensMeta> colunas, QObject *pai)
    : QAbstractTableModel(pai), m_itens(itens), m_colunas(std::move(colunas))
{
}

void TModeloItensMeta::mostrarMembro(int grupo, bool carregar)
{
    beginResetModel();
    m_grupo = grupo;
    m_ativo = carregar;
    // The list returned is dropped here; rowCount and linha ask for it again. Keeping the call
    // inside the reset means the views count the rows only afterwards.
    if (carregar) m_itens->membro(grupo);
    endResetModel();
}

void TModeloItensMeta::limpar()
{
    beginResetModel();
    m_ativo = false;
    endResetModel();
}

void TModeloItensMeta::recarregar()
{
    beginResetModel();
    endResetModel();
}

void TModeloItensMeta::definirEdicao(bool edicao)
{
    m_edicao = edicao;
    // Announcing every cell makes the views ask again for the backgrounds, which depend on
    // m_edicao. Without rows there is no last index to build.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Gives nullptr for an inactive model, a member not loaded or a row out of range, including the -1
// of an invalid index, so callers must test it.
const TItemMeta *TModeloItensMeta::linha(int r) const
{
    if (!m_ativo || !m_itens->carregado(m_grupo)) return nullptr;
    const QList<TItemMeta> &l = m_itens->membro(m_grupo);
    return r >= 0 && r < l.size() ? &l[r] : nullptr;
}

int TModeloItensMeta::rowCount(const QModelIndex &pai) const
{
    if (pai.isValid() || !m_ativo || !m_itens->carregado(m_grupo)) return 0;
    return int(m_itens->membro(m_grupo).size());
}

int TModeloItensMeta::columnCount(const QModelIndex &pai) const { return pai.isValid() ? 0 : int(m_colunas.size()); }

QVariant TModeloItensMeta::data(const QModelIndex &indice, int papel) const
{
    const TItemMeta *i = linha(indice.row());
    if (!i || indice.column() >= m_colunas.size()) return {};
    const TColunaItensMeta &c = m_colunas[indice.column()];
    if (papel == Qt::BackgroundRole) return c.editavel && !m_edicao ? QColor(0xFF, 0xFF, 0xE1) : QVariant();
    // The code and description columns are -2 and -1, outside ColunaItemMeta, so the sign is
    // tested before the cast.
    if (papel == Qt::TextAlignmentRole && c.coluna >= 0 && !ColunaItemMetaTipo(ColunaItemMeta(c.coluna)))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (papel != Qt::DisplayRole && papel != Qt::EditRole) return {};
    if (c.coluna == kColunaCodigo) return i->item;
    if (c.coluna == kColunaDescricao) return i->descricao;
    const QVariant v = LerColunaItemMeta(*i, ColunaItemMeta(c.coluna));
    if (v.canConvert<Decimal>() && v.userType() == qMetaTypeId<Decimal>())
        return papel == Qt::DisplayRole ? v.value<Decimal>().paraTextoBR(2) : v.value<Decimal>().paraTextoBR(2, false);
    return v;
}

QVariant TModeloItensMeta::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao < m_colunas.size()) return m_colunas[secao].titulo;
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

Qt::ItemFlags TModeloItensMeta::flags(const QModelIndex &indice) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    if (m_edicao && indice.column() < m_colunas.size() && m_colunas[indice.column()].editavel) f |= Qt::ItemIsEditable;
    return f;
}

bool TModeloItensMeta::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    if (papel != Qt::EditRole || !m_edicao) return false;
    const TItemMeta *atual = linha(indice.row());
    if (!atual) return false;
    const TColunaItensMeta &c = m_colunas[indice.column()];
    if (c.coluna < 0 || !c.editavel) return false;
    try {
        // The copy keeps the shown row as it was when the text cannot be converted or the posting
        // is refused by an Excecao.
        TItemMeta novo = *atual;
        EscreverColunaItemMeta(novo, ColunaItemMeta(c.coluna), valor.toString());
        m_itens->gravarLinha(m_grupo, indice.row(), novo);
    } catch (const Excecao &e) {
        if (aoRecusar) aoRecusar(e.mensagem());
        return false;
    }
    // The whole row is announced, since posting may alter more than the typed cell.
    emit dataChanged(index(indice.row(), 0), index(indice.row(), columnCount() - 1));
    return true;
}
