#include "framework/crud/ControleCRUD.h"

#include "framework/data/FonteDados.h"
#include "framework/data/GravacaoRegistro.h"

TControleCRUD::TControleCRUD(TFonteDados *fonte) : m_fonte(fonte) {}

TDataSet *TControleCRUD::dataSet() const { return m_fonte ? m_fonte->dataSet() : nullptr; }

void TControleCRUD::Incluir()
{
    if (TDataSet *ds = dataSet()) ds->inserir();
}

void TControleCRUD::Alterar()
{
    if (TDataSet *ds = dataSet()) ds->editar();
}

void TControleCRUD::Gravar()
{
    TDataSet *ds = dataSet();
    if (!ds) return;
    ds->gravar();
    if (ds->atualizacoesPendentes()) AplicarAtualizacoesTransacao(m_fonte);
    if (ds->aposRolar) ds->aposRolar(*ds);
}

void TControleCRUD::Cancelar()
{
    TDataSet *ds = dataSet();
    if (!ds) return;
    ds->cancelar();
    if (ds->ativo() && !ds->vazio() && ds->aposRolar) ds->aposRolar(*ds);
}

void TControleCRUD::Fechar()
{
    TDataSet *ds = dataSet();
    if (!ds) return;
    ds->cancelar();
    ds->fechar();
}

void TControleCRUD::Abrir()
{
    TDataSet *ds = dataSet();
    if (!ds) return;
    ds->fechar();
    ds->zerarParametros();
    ds->abrir();
}

bool TControleCRUD::PossuiRegistro() const
{
    TDataSet *ds = dataSet();
    if (!ds || !ds->ativo()) return false;
    TCampo *c = ds->campo(0);
    return c && !c->nulo() && !c->texto().isEmpty();
}
