#pragma once
// "Aprovação de Pedidos de Venda - Telemarketing": the supervisor finds an order waiting for
// a decision, looks at its header and items, and records "Aprovado", "Pendente" or
// "Rejeitado" (AprovacaoPedido.h); excludes it through the exclusion dialog and prints it.
#include "sales/orders/AprovacaoPedido.h"

#include <QWidget>
#include <memory>

struct TProdutoPedido;

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;

class TFormPVAprov : public QWidget {
    Q_OBJECT
public:
    explicit TFormPVAprov(QWidget *pai = nullptr);
    ~TFormPVAprov() override;

    // Shows the order of the current company (0 clears the window).
    void AbrirPedido(int pedido);
    int PedidoAtual() const { return m_pedido; }
    bool Editando() const { return m_editando; }

    // "&Buscar": the company's orders in the statuses the company lists for approval.
    void tbBuscarClick();
    // "&Alterar": takes the edit marker (refused while another user holds it). True when editing.
    bool tbAlterarClick();
    // "&Gravar": records the decision of "Situação"; a refusal or failure is shown and the
    // order stays in edit. True when recorded.
    bool tbGravarClick();
    // Esc while editing: gives the alteration up and clears the marker.
    void Cancelar();
    // "&Excluir": refused while another user edits the order; else the exclusion dialog.
    bool tbExcluirClick();
    // "&Imprimir": the printer kind, then the page ("JATO") or the 135-column text ("MATRICIAL").
    void tbImprimirClick();

    // Item panel "Itens do Pedido" (while editing): the product typed loads its price for the
    // order; a product already an item asks "Registro já existente. O que deseja fazer?";
    // Enter in "Quantidade" checks and writes the item (EdicaoAprovacao.h).
    bool EditCodProExit();
    bool IncluirItem();
    // "(-)Desconto" / "%Desconto" left with a new number: the order discount spread over the items.
    void EditDescontoPedidoExit();
    void EditPercDescontoPedidoExit();

    // The status list the search shows, from the company's setting (only two-letter codes).
    static QStringList StatusBuscaAprovacao(int empresa);

    QLineEdit *EditPedido = nullptr;
    QLabel *LabelCliente = nullptr;
    QLabel *LabelRCA = nullptr;
    QLabel *LabelOperacao = nullptr;
    QLabel *LabelPlano = nullptr;
    QLabel *LabelCobranca = nullptr;
    QLabel *LabelStatus = nullptr;
    QLabel *LabelTotais = nullptr;
    QGroupBox *RGSituacao = nullptr;
    QButtonGroup *GrupoSituacao = nullptr;
    QTableWidget *DBGrid2 = nullptr;
    QPlainTextEdit *MemoCortes = nullptr;
    QGroupBox *GroupBoxItens = nullptr;
    QLineEdit *EditCodPro = nullptr;
    QLineEdit *EditProDes = nullptr;
    QLineEdit *EditEstoque = nullptr;
    QLineEdit *EditValor = nullptr;
    QLineEdit *EditVunvend = nullptr;
    QLineEdit *EditDesconto = nullptr;
    QLineEdit *EditQtde = nullptr;
    QLineEdit *EditPromocao = nullptr;
    QLabel *LabelSubTotal = nullptr;
    QLineEdit *EditDescontoPedido = nullptr;       // "(-)Desconto"
    QLineEdit *EditPercDescontoPedido = nullptr;   // "%Desconto"
    QToolButton *tbBuscar = nullptr;
    QToolButton *tbAlterar = nullptr;
    QToolButton *tbGravar = nullptr;
    QToolButton *tbExcluir = nullptr;
    QToolButton *tbImprimir = nullptr;
    QToolButton *tbSair = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void AtualizarControles();
    void LimparPainelItem();
    void MostrarDescontoPedido();
    int m_pedido = 0;
    bool m_editando = false;
    int m_embalagem = 0;
    std::unique_ptr<TProdutoPedido> m_produto;
};
