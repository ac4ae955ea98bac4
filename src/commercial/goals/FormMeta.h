#pragma once
// "Administração de Metas": goals of one pair of group level and item dimension, chosen by the
// menu entry that opens the window (ConfigurarTipos, right after it is made). Each item row
// holds at most one measure: value, quantity, weight or litres.
#include "commercial/goals/FormMetaBase.h"

class TFormMeta : public TFormMetaBase {
    Q_OBJECT
public:
    explicit TFormMeta(QWidget *pai = nullptr);

    QLineEdit *EditValorPremio = nullptr;

    // Stores the kinds and loads the window; mostrarGrupos false hides the group list;
    // filtroEmpresa > 0 restricts the group list to that company.
    void ConfigurarTipos(TipoGrupoMeta grupo, TipoItemMeta item, bool mostrarGrupos, int filtroEmpresa = 0);
    bool configurado() const { return m_configurado; }

protected:
    TipoGrupoMeta tipoGrupo() const override { return m_grupo; }
    TipoItemMeta tipoItem() const override { return m_item; }
    QList<TGrupoMeta> lerGrupos() const override;
    QList<TItemMeta> lerItens(int meta, int grupo) const override;
    TModoGravacaoItens modoGravacao() const override { return TModoGravacaoItens::Substituir; }
    void validarGravacao() override;
    bool colunaRepetivel(int coluna) const override { return coluna >= 2 && coluna <= 5; }
    void padroesNovaMeta(TCabecalhoMeta &c) const override;
    QString sqlPesquisa(QVariantList &valores) const override;
    void aposMostrar() override;
    void atualizarControles() override;

private:
    TipoGrupoMeta m_grupo = tgmVendedor;
    TipoItemMeta m_item = timCategoria;
    int m_empresaFiltro = 0;
    bool m_configurado = false;
};

// Registers the three menu keys of the window, each with its kinds.
void RegistrarFormMeta();
