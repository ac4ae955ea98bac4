/*
 * Links one dataset to its listeners by entering itself in the dataset's m_fontes list and
 * relaying each event to an assignable handler, a signal or both. Rebinding leaves the old list,
 * joins the new one and then announces structure, state and data, so listeners refresh from the
 * new dataset.
 */
#include "framework/data/FonteDados.h"

#include <algorithm>

TFonteDados::TFonteDados(TDataSet *ds, QObject *pai) : QObject(pai) { definirDataSet(ds); }

TFonteDados::~TFonteDados()
{
    // leaving quietly: the window that assigned the handlers may be half destroyed already
    aoMudarEstado = nullptr;
    aoMudarDados = nullptr;
    aoAtualizarDados = nullptr;
    blockSignals(true);
    // Leaves the dataset's list, so it keeps no pointer to a destroyed source.
    definirDataSet(nullptr);
}

void TFonteDados::definirDataSet(TDataSet *ds)
{
    if (ds == m_ds) return;
    if (m_ds) {
        auto &f = m_ds->m_fontes;
        f.erase(std::remove(f.begin(), f.end(), this), f.end());
    }
    m_ds = ds;
    if (m_ds) m_ds->m_fontes.push_back(this);
    notificarEstrutura();
    notificarEstado();
    notificarDados(nullptr);
}

bool TFonteDados::podeEditar() const
{
    if (!m_ds || !m_ds->ativo()) return false;
    return m_ds->editando() || m_autoEdicao;
}

bool TFonteDados::prepararEdicao()
{
    if (!m_ds || !m_ds->ativo()) return false;
    if (!m_ds->editando() && m_autoEdicao) m_ds->editar();
    return m_ds->editando();
}

void TFonteDados::notificarEstado()
{
    if (aoMudarEstado) aoMudarEstado(*this);
    emit estadoMudou();
}

void TFonteDados::notificarDados(TCampo *campo)
{
    if (aoMudarDados) aoMudarDados(*this, campo);
    emit dadosMudaram(campo);
}

void TFonteDados::notificarEstrutura() { emit estruturaMudou(); }

void TFonteDados::notificarLinha(int posicao) { emit linhaMudou(posicao); }

void TFonteDados::notificarAtualizacao()
{
    // The signal goes first here, unlike above: directly connected controls have written their
    // typing before the handler reads the fields.
    emit atualizarRegistro();
    if (aoAtualizarDados) aoAtualizarDados(*this);
}
