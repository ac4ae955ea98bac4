#pragma once
// "Administração de Promoção": a promotion "Geral" (one value for the goods its conditions
// select) or "Por Produto" (items typed in the panel above the grid), narrowed by the
// conditions of the page "Condições Gerais". Every save broadcasts a message to the sales
// representatives who receive promotions. A promotion used by an order not excluded is
// frozen: it can be toggled, copied, or replaced by a copy that deactivates it on save.
#include "framework/crud/FormCRUDModulo.h"
#include "pricing/promotions/DMPromocao.h"
#include "registers/parties/party/CampoCodigo.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QToolButton;
class TGrupoOpcoes;
class TPainelCadastro;

class TFormPromocao : public TFormCRUDModulo<TDMPromocao> {
    Q_OBJECT
public:
    explicit TFormPromocao(QWidget *pai = nullptr);

    QDateEdit *DTPini = nullptr;
    QDateEdit *DTPfim = nullptr;
    QLineEdit *DBEdit1 = nullptr;          // promdes
    TGrupoOpcoes *DBRadioGroupTipo = nullptr;
    TGrupoOpcoes *DBRadioGroupTipoValor = nullptr;
    QLabel *LabelValor = nullptr;
    QLineEdit *DBEditValor = nullptr;      // promvalor
    QCheckBox *CheckAtiva = nullptr;
    QTabWidget *Paginas = nullptr;
    QWidget *PaginaCondicoes = nullptr;
    QWidget *PaginaProdutos = nullptr;
    TPainelCadastro *PainelCondicoes = nullptr;
    TCampoCodigo Empresa, Livro, Plano, Localidade, Supervisor, RCA, Ramo, Cliente, Cobranca, Departamento, Secao, Categoria,
        SubCategoria, GrupoCliente;
    QTableView *DBGridProdutos = nullptr;
    QWidget *PanelProduto = nullptr;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditUveCod = nullptr, *EditUveDes = nullptr;
    QToolButton *bbPro = nullptr, *bbUVE = nullptr;
    QLineEdit *EditValor = nullptr, *EditValorTabela = nullptr, *EditValorFinal = nullptr;
    QToolButton *tbAtivarDesativar = nullptr;

    void FormCreate(QObject *sender) override;
    void tbNovoClick() override;
    void tbAlterarClick() override;
    void tbGravarClick() override;
    void tbExcluirClick() override;
    void tbCopiarClick() override;
    void tbAtivarDesativarClick();

    // Leaving the product or packaging code; the existing-item question.
    void SairProduto();
    void SairEmbalagem();
    // Entering the value: the table value of the typed product and packaging (f_preco in the
    // promotion's book), or "Produto sem valor de venda.".
    void LerValorTabela();
    void CalcularValorFinal();
    // Enter in "Valor": the item into the cache.
    bool IncluirItem();

private:
    void mudouRegistro(TDataSet &ds);
    void atualizarBotoes();
    void mostrarTipo();
    void limparItem();
    void perguntarItemExistente(bool completo);
    QList<TCampoCodigo *> codigos();
    QList<QWidget *> descricoes();
};
