/*
 * Walks a dataset by row position, over the visible fields that abrir collects; a field index
 * counts within that list, not within the dataset.
 */
#include "framework/output/FonteDataSet.h"

#include "framework/data/DataSet.h"

void TFonteDataSet::abrir()
{
    m_linha = -1;
    m_campos.clear();
    if (!m_ds.ativo()) return;
    if (m_ds.editando()) m_ds.gravar();
    for (TCampo *c : m_ds.campos())
        if (c->visivel()) m_campos.push_back(c);
}

bool TFonteDataSet::proximo()
{
    // From -1, three rows give 0, 1, 2; the fourth call answers false and leaves m_linha at 2.
    if (!m_ds.ativo() || m_linha + 1 >= m_ds.quantidadeRegistros()) return false;
    ++m_linha;
    return true;
}

bool TFonteDataSet::vazia() { return !m_ds.ativo() || m_ds.vazio(); }

QString TFonteDataSet::rotulo(int campo) const { return m_campos.at(size_t(campo))->rotulo(); }

TipoCampo TFonteDataSet::tipo(int campo) const { return m_campos.at(size_t(campo))->tipo(); }

QVariant TFonteDataSet::valor(int campo) const { return m_ds.valorNaPosicao(m_linha, *m_campos.at(size_t(campo))); }
