#pragma once
// "Trocar Itens do Carregamento": goods of a mapped loading of the company replaced by
// substitutes. The user picks a product of the loading and one order item of it, then enters
// substitute lines (product, sale packaging, quantity within the stock figure); "&Gravar"
// writes every line as order quantities with the stock reserved, in one transaction
// (GravarTrocaItens), or shows why nothing was written.
#include "framework/forms/FormBase.h"
#include "logistics/conference/TrocaItens.h"

class QLineEdit;
class QTableWidget;
class QToolButton;

class TFormTrocaItem : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTrocaItem(QWidget *pai = nullptr);
    ~TFormTrocaItem() override;

    void tbBuscarClick();
    bool AbrirCarregamento(int carcod);
    void tbAlterarClick();
    // Leaving the product code (or Enter): the substitute's packaging and the stock figure.
    bool EditProCodExit();
    // Enter in the quantity: the line checked and added.
    bool EditQtdeEnter();
    // True when saved.
    bool tbGravarClick();
    bool editando() const { return m_editando; }
    // The substitute line of the grid's row back into the panel (double click).
    void CarregarSubstituto(int linha);
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    const std::vector<TLinhaTroca> &Linhas() const { return m_linhas; }

    QTableWidget *GradeProdutos = nullptr;
    QTableWidget *GradeItens = nullptr;
    QTableWidget *GradeSubstitutos = nullptr;
    QLineEdit *EditProCod = nullptr;
    QLineEdit *EditProDes = nullptr;
    QLineEdit *EditSsegcod = nullptr;   // hidden
    QLineEdit *EditEstoque = nullptr;
    QLineEdit *EditQtde = nullptr;
    QToolButton *bbPro = nullptr;
    QToolButton *tbAlterar = nullptr;
    QToolButton *tbGravar = nullptr;
    QToolButton *tbBuscar = nullptr;

protected:
    void showEvent(QShowEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    struct ItemTroca {
        int Pedido = 0;
        int Produto = 0;
        int Embalagem = 0;
        Decimal Atendida;
        Decimal Carregada;
    };
    void ajustarEdicao(bool editando);
    void mostrarItens();
    void mostrarSubstitutos();
    void limparPainel();
    bool calcularEstoque();
    const ItemTroca *itemAtual() const;
    TLinhaTroca linhaDoPainel() const;

    int m_carcod = 0;
    bool m_editando = false;
    bool m_corrigido = false;
    Decimal m_multiplo;
    QString m_unidade;
    std::vector<std::pair<int, int>> m_produtos;   // product and packaging of each row of the products grid
    std::vector<ItemTroca> m_itens;                // the loading's order items
    std::vector<ItemTroca> m_itensProduto;         // those of the current product
    std::vector<TLinhaTroca> m_linhas;
    std::vector<size_t> m_substitutosMostrados;   // the lines of m_linhas in the substitutes grid
    QWidget *m_painelSubstitutos = nullptr;
    QString m_codigoLido;   // the code last looked up on leaving the field
};
