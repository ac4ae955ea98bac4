#pragma once
// "Administração de metas / campanhas": wholesale goals with three goals per item (invoicing
// value, product and customer positivation), each with its type and premium, by one of four
// types; a goal can be copied; the selected item shows its sales history and a suggested goal.
#include "commercial/goals/FormMetaBase.h"

class QStandardItemModel;

class TFormMetaAtac : public TFormMetaBase {
    Q_OBJECT
public:
    explicit TFormMetaAtac(QWidget *pai = nullptr);

    QComboBox *cbTipo = nullptr;
    QTableView *DBGridGrupo = nullptr;   // the history of the selected item
    QLabel *LabelHistorico = nullptr;

    TipoMetaAtacado tipo() const;
    // mode 1 ("Copiar") appends " - CÓPIA" to the description, mode 2 keeps it.
    void criarCopiaDeMeta(int modo);
    // Rows the history shows (the last run).
    QStandardItemModel *historico() const { return m_historico; }

protected:
    TipoGrupoMeta tipoGrupo() const override { return GrupoTipoMetaAtacado(tipo()); }
    TipoItemMeta tipoItem() const override { return ItemTipoMetaAtacado(tipo()); }
    QList<TGrupoMeta> lerGrupos() const override;
    QList<TItemMeta> lerItens(int meta, int grupo) const override;
    TModoGravacaoItens modoGravacao() const override { return TModoGravacaoItens::Atualizar; }
    void validarGravacao() override;
    bool colunaRepetivel(int coluna) const override { return coluna >= 2 && coluna <= 10; }
    void padroesNovaMeta(TCabecalhoMeta &c) const override;
    QString sqlPesquisa(QVariantList &valores) const override;
    void aposMostrar() override;
    bool mostraItens() const override;
    void atualizarControles() override;
    void itemSelecionado() override;

private:
    void atualizarNumeroDias();
    QStandardItemModel *m_historico = nullptr;
    QString m_chaveHistorico;
};
