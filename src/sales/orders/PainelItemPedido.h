#pragma once
// The item panel of the order window: a product found by code, reference or barcode gets its
// price row for the order; the sale value and the applied discount follow each other; the
// quantity applies the tiers; Enter in "%Desc.Apl" checks and writes the line (the rules live
// in ItemPedido.h; the panel only binds).
#include "sales/orders/ItemPedido.h"
#include "sales/orders/PoliticaPVI.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

class TPainelItemPedido : public QWidget {
    Q_OBJECT
public:
    // contexto gives the item context of the order being edited, under its header as the
    // window holds it; aposGravar runs after each write.
    TPainelItemPedido(std::function<TContextoItemPedido()> contexto, std::function<void()> aposGravar, QWidget *pai = nullptr);

    // The check of the order's header run before a product is located (false: refused; the
    // check shows its own message).
    void DefinirValidacaoCabecalho(std::function<bool()> validar) { m_validarCabecalho = std::move(validar); }

    // "Pro." -> "Ref." -> "C.B." -> "Pro."
    void bbsetaClick();
    // Leaves the product edit: finds the product and loads its price row; a code not found or
    // matching several packagings opens the product search.
    bool EditProCodExit();
    // "Busca Produto" over the order (filtered by the field and text when text is given); the
    // chosen packaging is loaded as EditProCodExit loads one. False when nothing was chosen.
    bool BuscarProduto(const QString &campo, const QString &texto);
    // Loads the price row of the product and packaging into the panel.
    bool ProdutoEscolhido(int produto, int embalagem);
    void EditVlVendaExit();
    void EditPercDescAplicadoKeyUp();
    void EditQtdeKeyUp();
    // Enter in "%Desc.Apl": checks and writes the line; true when written.
    bool IncluirItem();
    // Empties the panel.
    void GroupBox1Exit();
    // The product of the panel already a line of the order (by product and packaging, or by
    // the line chosen from the grid when repetitions are allowed): "Registro já existente. O
    // que deseja fazer?" — Alterar fills the panel from the line (Enter rewrites that line),
    // Excluir removes it, Cancelar empties the panel. False when nothing is left to type.
    bool TratarItemExistente();
    // A line of the grid chosen (double-click while editing): its product, packaging and
    // sequence go to the panel, then TratarItemExistente.
    bool EscolherLinhaGrade(int sequencia);
    // The price-origin button: how the price was obtained, or why it cannot be told.
    void bbOrigemPrecoClick();
    // The quantity-discount button: the product's tiers.
    void bbDescQtdeClick();
    int SequenciaEscolhida() const { return m_sequencia; }
    const TProdutoPedido &ProdutoAtual() const { return m_produto; }

    QToolButton *bbPro = nullptr;
    QToolButton *bbseta = nullptr;
    QToolButton *bbOrigemPreco = nullptr;
    QToolButton *bbDescQtde = nullptr;
    QLineEdit *EditProCod = nullptr;
    QLineEdit *EditProDes = nullptr;
    QLineEdit *EditEmbDes = nullptr;
    QLineEdit *EditUn = nullptr;
    QLineEdit *EditInfoAdicional = nullptr;
    QLineEdit *EditEstoqueGerencial = nullptr;
    QLineEdit *EditEstoqueContabil = nullptr;
    QLineEdit *EditVlProduto = nullptr;
    QLineEdit *EditPromocao = nullptr;
    QLineEdit *EditDescQtdeCod = nullptr;
    QLineEdit *EditPercDesc = nullptr;
    QLineEdit *EditPercAum = nullptr;
    QLineEdit *EditVlUnit = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *EditVlVenda = nullptr;
    QLineEdit *EditQtde = nullptr;
    QLineEdit *EditPercDescAplicado = nullptr;
    QLineEdit *EditPviVlST = nullptr;
    QLineEdit *EditPviVlIPI = nullptr;
    QLineEdit *EditPviVlFinalUnit = nullptr;
    QLineEdit *EditPviVlFinal = nullptr;

private:
    void AtualizarValoresItem();
    void MostrarVenda(const Decimal &venda, const Decimal &percentual);
    QLineEdit *campo(const QString &nome) const;
    bool eventFilter(QObject *alvo, QEvent *evento) override;

    std::function<TContextoItemPedido()> m_contexto;
    std::function<bool()> m_validarCabecalho;
    std::function<void()> m_aposGravar;
    TContextoItemPedido m_ctx;
    TProdutoPedido m_produto;
    std::vector<FaixaDescontoQtde> m_faixas;
    ValoresVendaItem m_valores;
    TPoliticaCalculoEditValorDesc m_politica;
    bool m_buscando = false;
    int m_sequencia = 0;       // EditPviSeq: the line chosen from the grid (0: none)   // the search dialog is open: leaving the code edit does nothing
};
