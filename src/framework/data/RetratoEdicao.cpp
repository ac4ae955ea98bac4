/*
 * Copies a dataset's state, parameters and non-calculated field values on construction, and
 * Restaurar replays them on the same dataset, which must outlive this object because only a
 * reference is kept.
 */
#include "framework/data/RetratoEdicao.h"

#include "framework/data/DataSet.h"

TRetratoEdicao::TRetratoEdicao(TDataSet &ds) : m_ds(ds), m_estado(ds.estado())
{
    ds.atualizarRegistro();
    for (int i = 0; i < ds.quantidadeParametros(); ++i) m_parametros << ds.parametro(i);
    for (TCampo *c : ds.campos()) {
        if (c->calculado()) continue;
        m_campos << c->nome();
        m_valores << c->valor();
    }
}

bool TRetratoEdicao::insercao() const { return m_estado == EstadoDataSet::Insercao; }

void TRetratoEdicao::Restaurar()
{
    m_ds.cancelar();
    m_ds.fechar();
    for (int i = 0; i < m_parametros.size(); ++i) m_ds.definirParametro(i, m_parametros[i]);
    m_ds.abrir();
    // An insert needs no existing row; an edit does, so an empty reopened dataset ends here
    // without writing the kept values.
    if (m_estado == EstadoDataSet::Insercao) m_ds.inserir();
    else if (m_estado == EstadoDataSet::Edicao && !m_ds.vazio()) m_ds.editar();
    else return;
    for (int i = 0; i < m_campos.size(); ++i) {
        TCampo *c = m_ds.localizarCampo(m_campos[i]);
        if (!c || c->somenteLeitura() || ValoresIguais(c->valor(), m_valores[i])) continue;
        c->definirValor(m_valores[i]);
    }
}
