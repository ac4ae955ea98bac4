/*
 * Reads the top-level rows of an item model by position. A null model counts as empty with no
 * fields, but rotulo and valor need a model.
 */
#include "framework/output/FonteModelo.h"

#include <QAbstractItemModel>

bool TFonteModelo::proximo()
{
    if (!m_modelo) return false;
    // models that load on demand (SQL models) bring their next rows in here
    if (m_linha + 1 >= m_modelo->rowCount() && m_modelo->canFetchMore(QModelIndex()))
        const_cast<QAbstractItemModel *>(m_modelo)->fetchMore(QModelIndex());
    // Counted again because fetchMore may have added rows, or none.
    if (m_linha + 1 >= m_modelo->rowCount()) return false;
    ++m_linha;
    return true;
}

// Zero loaded rows do not mean empty while the model can still fetch some.
bool TFonteModelo::vazia() { return !m_modelo || (m_modelo->rowCount() == 0 && !m_modelo->canFetchMore(QModelIndex())); }

int TFonteModelo::quantidadeCampos() const { return m_modelo ? m_modelo->columnCount() : 0; }

QString TFonteModelo::rotulo(int campo) const { return m_modelo->headerData(campo, Qt::Horizontal, Qt::DisplayRole).toString(); }

QVariant TFonteModelo::valor(int campo) const
{
    const QModelIndex i = m_modelo->index(m_linha, campo);
    QVariant v = m_modelo->data(i, Qt::EditRole);
    if (!v.isValid()) v = m_modelo->data(i, Qt::DisplayRole);
    return v;
}
