#pragma once
// The tax-rule windows by NCM ("Tributação", formtrib) and by product ("Tributação por
// Produto", formtribpro): filters, the list of NCMs or products, the rule grid of the current
// one (regime x origin x destination with its group); "&Alterar" edits the groups, F7/F8
// repeat a group (Ctrl: over every listed key) and "&Gravar" writes the altered rows in one
// transaction. The rules themselves live in RegrasTributacao.h.
#include "framework/forms/FormBase.h"
#include "registers/products/fiscal/RegrasTributacao.h"

class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TFormRegrasTributacao : public TFormBase {
    Q_OBJECT
public:
    TFormRegrasTributacao(TipoRegraTributacao tipo, QWidget *pai = nullptr);

    QToolButton *tbBuscar, *tbAlterar, *tbGravar, *tbSair;
    QTabWidget *Paginas;
    QLineEdit *EditNCM, *EditProduto, *EditFornecedor, *EditFamilia, *EditRegime, *EditGrupo, *EditUFOrigem, *EditUFDestino;
    QLineEdit *EditDepartamento, *EditSecao, *EditCategoria, *EditSubcategoria, *EditCatComissao, *EditAplicacao;
    QRadioButton *rbNaoTributado, *rbTributado, *rbTodos;
    QTableWidget *GradeChaves;    // NCMs or products
    QTableWidget *GradeRegras;    // the rules of the current key

    bool emEdicao() const { return m_edicao; }
    const QList<RegraTributacao> &regras() const { return m_regras; }

    void Selecionar();
    void Alterar();
    void Gravar();
    // Types a group into the current rule row (what the group cell does).
    // A code that does not exist opens the group list; closing it without a choice keeps the
    // row's group.
    void DefinirGrupoLinha(int linha, int gtcod);
    // A space in the "Cód.GT" cell: the group list for the row.
    void ListarGrupoLinha(int linha);
    // F7 (todos) / F8 (somente os não informados) on the current rule row, Ctrl for every key.
    void RepetirValores(bool somenteNaoInformados, bool todasAsChaves);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void mostrarChaves();
    void mostrarRegras();
    void definirModoEdicao(bool edicao);
    FiltroRegrasTributacao filtro() const;

    TipoRegraTributacao m_tipo;
    QList<RegraTributacao> m_regras;
    QList<int> m_linhas;          // index in m_regras of each row of the rule grid
    bool m_edicao = false;
    bool m_preenchendo = false;
};

class TFormTrib : public TFormRegrasTributacao {
    Q_OBJECT
public:
    explicit TFormTrib(QWidget *pai = nullptr) : TFormRegrasTributacao(TipoRegraTributacao::NCM, pai) {}
};

class TFormTribPro : public TFormRegrasTributacao {
    Q_OBJECT
public:
    explicit TFormTribPro(QWidget *pai = nullptr) : TFormRegrasTributacao(TipoRegraTributacao::Produto, pai) {}
};
