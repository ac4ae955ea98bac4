#pragma once
// What the two goal windows share: the goal header, the toolbar by state and rights, the
// group list and the item grid of the member shown, F7/F8, save, delete, search, Esc and the
// save question on close. TFormMeta (goals by level and dimension) and TFormMetaAtac (wholesale
// goals and campaigns) give their columns, lists, rules and save mode.
#include "commercial/goals/GravacaoMeta.h"
#include "commercial/goals/MetaAtacado.h"
#include "commercial/goals/ModeloItensMeta.h"
#include "framework/forms/FormBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QStandardItemModel;
class QTableView;

class TFormMetaBase : public TFormBase {
    Q_OBJECT
public:
    enum class Estado { Consulta, Insercao, Edicao };

    QLabel *PanelTitulo = nullptr;
    QLabel *PanelCodigo = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr,
                *tbCopiar = nullptr, *tbSair = nullptr;   // tbCopiar: the wholesale window only
    QLineEdit *EditDescricao = nullptr;
    QCheckBox *CheckAtiva = nullptr;
    QDateEdit *DataInicio = nullptr, *DataFim = nullptr;
    QLineEdit *EditNumeroDias = nullptr;
    QComboBox *ComboTipoPremio = nullptr;   // "% - Percentual" "P", "$ - Valor" "V"
    QGroupBox *GroupGrupo = nullptr, *GroupItem = nullptr;
    QTableView *GridGrupo = nullptr;
    QTableView *DBGridItem = nullptr;
    // where a window adds its own controls
    class QHBoxLayout *LinhaCabecalho = nullptr, *LinhaGrades = nullptr;
    class QVBoxLayout *LayoutCorpo = nullptr, *ItemTopo = nullptr;

    Estado estado() const { return m_estado; }
    const TCabecalhoMeta &cabecalho() const { return m_cab; }
    TItensMeta &itens() { return m_itens; }
    TModeloItensMeta *modeloItens() const { return m_modelo; }
    int membroAtual() const;
    // Moves the group list to a member (and shows its items).
    bool selecionarMembro(int grupo);

    // The toolbar's actions (each begins with its right).
    void Novo();
    void Alterar();
    bool Gravar();
    void Excluir();
    void Buscar();
    void Desistir();
    // Shows a stored goal (0: none), in browse state.
    void MostrarMeta(int codigo);
    // F7 (todos) / F8 on the item grid's selected column.
    void RepetirValores(bool todos);

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

protected:
    TFormMetaBase(TItensMeta::Modelo modelo, const QString &titulo, const QString &cabecalho, bool comCopia, QWidget *pai);
    // The item grid's columns (once, from the constructor of the window).
    void definirColunas(const QList<TColunaItensMeta> &colunas);
    // The kinds of the goal being shown or made.
    virtual TipoGrupoMeta tipoGrupo() const = 0;
    virtual TipoItemMeta tipoItem() const = 0;
    virtual QList<TGrupoMeta> lerGrupos() const = 0;
    virtual QList<TItemMeta> lerItens(int meta, int grupo) const = 0;
    virtual TModoGravacaoItens modoGravacao() const = 0;
    // The checks of the save, before the header is posted.
    virtual void validarGravacao() {}
    // Whether a column of the grid takes F7/F8.
    virtual bool colunaRepetivel(int coluna) const = 0;
    // The header of a new goal (dates and status).
    virtual void padroesNovaMeta(TCabecalhoMeta &c) const = 0;
    // Called after a goal is shown (a window sets its own controls).
    virtual void aposMostrar() {}
    // Whether the item grid shows rows now (a goal shown or being made).
    virtual bool mostraItens() const { return true; }
    // The search's list SELECT (":0" the pattern) and its other values.
    virtual QString sqlPesquisa(QVariantList &valores) const = 0;
    virtual void atualizarControles();
    // The item shown changed (the history follows it).
    virtual void itemSelecionado() {}
    void recarregarGrupos();
    void definirEstado(Estado e);
    TCabecalhoMeta lerControles() const;
    void mostrarControles(const TCabecalhoMeta &c);
    void iniciarItens(int meta, TItensMeta::Gravados gravados);

    TCabecalhoMeta m_cab;
    TItensMeta m_itens;
    TModeloItensMeta *m_modelo = nullptr;
    QStandardItemModel *m_grupos = nullptr;
    Estado m_estado = Estado::Consulta;
    QLineEdit *m_codigoPesquisa = nullptr;
};
