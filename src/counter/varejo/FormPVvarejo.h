#pragma once
// "Manutenção de Pedidos de Venda - Varejo": the cash-and-carry window. It binds widgets to
// the order model (PedidoVarejo.h), saves, finalises and invoices through GravacaoPVVarejo.h,
// settles on its "Efetivação" tab (PainelEfetivacaoVarejo.h over EfetivacaoVarejo.h) and runs
// the fiscal printer's readings; it decides nothing itself. The header tab and the item editor
// are bound in FormPVvarejoCabecalho.cpp and FormPVvarejoItens.cpp.
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "framework/db/FiltroSQL.h"
#include "counter/varejo/GravacaoPVVarejo.h"
#include "counter/varejo/PainelEfetivacaoVarejo.h"
#include "framework/forms/FormBase.h"

#include <QList>
#include <memory>
#include <utility>

class QGroupBox;
class QLabel;
class QToolButton;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class TCriadorLookupGrid;
struct TDadosProdutoECF;

class TFormPVvarejo : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPVvarejo(QWidget *pai = nullptr);
    ~TFormPVvarejo() override;

    // "&Novo", "&Gravar", the item editor's Enter, the settlement's "&Gravar"
    bool Novo();
    bool Gravar();
    virtual bool IncluirItem();
    bool Efetivar();
    void ReducaoZ();
    void LeituraX();
    void Cat52();
    virtual void Imprimir();
    // "&Buscar": the search list, then the chosen order shown (CarregarPedido)
    bool Buscar();
    // the order shown, browsing; false when the company has no such order
    virtual bool CarregarPedido(int pedido);
    // "&Alterar": the order shown enters edit, marked for the logged user
    bool Alterar();
    // "&Excluir": the exclusion dialog, unless another user holds the order
    virtual bool Excluir();
    // Esc while typing: the edit given up, its mark cleared, the stored order shown again
    void Cancelar();
    // the Insert key of the settlement tab: a document for the difference
    bool InserirDocumento();
    // the settlement tab's instalments: double click or space toggles the row's mark; the
    // first column's title marks every row, or unmarks every row when all were marked
    void MarcarParcela(int linha);
    void MarcarTodasParcelas();
    // a blank or F2 in a header code edit while typing: the list of its codes; the choice
    // fills the code and its description
    virtual bool ListarCodigo(QLineEdit *codigo);
    // "..." of the representative: his list, on a new order where the company lets the
    // representative be chosen (conf_pv_altera_rca)
    bool bbRCAClick();
    // The header's required fields (ValidarCabecalhoVarejo; the fiscal-printer window without
    // the state): the first one missing warned and focused; false then.
    bool ValidarCabecalho();
    QToolButton *bbRCA = nullptr;
    // the basket button: "Incluir Cesta" on the order being typed; its products enter priced
    // and the basket becomes the launched one
    bool sbCestaClick();
    // a plan typed or chosen: its checks (ValidarPlanoVarejo); a refusal empties the plan
    bool ValidarPlano();
    // the price's justification of the product entered: representative, customer, plan,
    // product and packaging required first ("Selecione o RCA." ...); false when one is missing
    bool bbJustificarClick();
    // a charge type typed or chosen: the bank slip's minimum told, then its commission; a
    // refusal empties it
    bool ValidarCobranca();
    // the product and packaging of the item editor already in the order: "Registro já
    // existente. O que deseja fazer?" – Alterar loads the item into the editor with its stored
    // prices, Excluir (confirmed) removes it, Cancelar clears the editor. False when the order
    // holds no such item.
    bool VerificarItemExistente();
    // double click on an item row: its product and packaging into the editor, then the same
    // question; false when there is no such row
    bool CarregarItemGrade(int linha);

    // the settlement documents' code columns: "Cod.Cob" and "Cod.Banco"
    TCriadorLookupGrid *LookupDocumentos() const;
    TCriadorLookupGrid *LookupParcelas() const;
    using ColunaDocumentoVarejo = TPainelEfetivacaoVarejo::ColunaDocumento;
    // "A&juda" and F1: the cash-and-carry's help topic (the fiscal-printer window's too)
    static constexpr int TopicoAjudaVarejo = 52;
    int topicoAjudaJanela() const override { return TopicoAjudaVarejo; }

    TPoliticaVarejo Politica;   // what the fiscal-printer window does otherwise
    TConfVarejo Conf;
    TPedidoVarejo Pedido;
    bool EmEdicao = false;

    QPushButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr, *tbImprimir = nullptr,
                *tbReducaoZ = nullptr, *tbLeituraX = nullptr, *tbCat52 = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QRadioButton *rbAprovado = nullptr, *rbOrcamento = nullptr;
    QLineEdit *EditRCA = nullptr, *EditCliente = nullptr, *EditCobranca = nullptr, *EditPlano = nullptr, *EditOperacao = nullptr,
              *EditApelido = nullptr, *EditProgramado = nullptr, *EditCPFECF = nullptr;
    // the descriptions beside the header's codes
    QLineEdit *EditRCADes = nullptr, *EditCliDes = nullptr, *EditCNPJCPFDes = nullptr, *EditTCDes = nullptr, *EditCPDes = nullptr,
              *EditOPNFDes = nullptr, *EditCxDes = nullptr;
    QLabel *PanelCodigo = nullptr;
    QPlainTextEdit *MemoObs = nullptr, *MemoCortes = nullptr, *MemoRetornoECF = nullptr;
    QLineEdit *EditCodPro = nullptr, *EditEmb = nullptr, *EditQtde = nullptr, *EditVunvend = nullptr, *EditCesta = nullptr;
    // the product entered: description, list price ("Valor"), discount typed or following the
    // sale price, unit value, stock, the price book's discount and increase (read-only but
    // "Desconto (%)"; a promotion makes price and discount read-only too)
    QLineEdit *EditProDes = nullptr, *EditValor = nullptr, *EditDesconto = nullptr, *EditVUn = nullptr, *EditEstoque = nullptr,
              *EditDesc = nullptr, *Editaum = nullptr, *EditPromocao = nullptr;
    // "Vl. Unidade": the sale price over the price divisor, as the item keeps it
    QLineEdit *Edit_Vl_Unidade_div = nullptr;
    // "Dados do produto": every control of the item editor; the focus leaving it for another
    // control of the window empties the editor
    QGroupBox *GroupBox3 = nullptr;
    QToolButton *sbCesta = nullptr, *bbJustificar = nullptr, *bbCx = nullptr;
    // the product code's mode ("Pro.", "Ref.", "C.B.") and its arrow
    QToolButton *bbPro = nullptr, *bbseta = nullptr;
    void bbsetaClick();
    // the typed code by the mode: a reference or bar code becomes the product's code; one
    // sellable packaging fills the packaging, several open their list. False when nothing is
    // found (or none chosen).
    bool LocalizarProduto();
    // "Pro.": the product list (promotions in green), a representative and a customer first;
    // the product chosen is asked about when already an item, then loaded, and the quantity
    // takes the focus. False when nothing was chosen (the sale price takes the focus).
    bool bbProClick();
    // The product list over the editor's code, packaging and description; true when a product
    // was chosen.
    bool ListarProdutos();
    // "..." of the customer, charge type, plan and operation, in that order
    QList<QToolButton *> BotoesLista;
    QLabel *LabelCesta = nullptr;
    QTableWidget *GradeItens = nullptr;
    QLineEdit *EditDescValor = nullptr, *EditDescPerc = nullptr, *EditSubTotal = nullptr, *EditTotal = nullptr, *EditAtendido = nullptr;
    // "(+)Frete", "(+)Seguro" and "Índice", typed while the order is in edit
    QLineEdit *EditFrete = nullptr, *EditSeguro = nullptr, *EditIndice = nullptr;
    // settlement tab
    QLineEdit *EditCxCod = nullptr, *EditValorAtendido = nullptr, *EditValorPago = nullptr, *EditTroco = nullptr;
    QTableView *DBGridCPRPG = nullptr, *DBGridDoc = nullptr;
    QPushButton *tbGravarEf = nullptr, *tbInserirDoc = nullptr;
    QLabel *StatusBar2 = nullptr, *StatusBar3 = nullptr, *StatusBar4 = nullptr;
    TDesdobramentoEfetivacao Efetivacao;
    int UltimoPedidoFinalizado = 0;

protected:
    // the defaults of "&Novo"
    virtual TPedidoVarejo novoPedido();
    // a customer code typed or chosen while the order is typed (0: none)
    virtual void carregarCliente(int cliente);
    // the list of "&Buscar", and what the window shows of the order found besides the order
    virtual TFiltroSQL sqlBusca() const;
    virtual void pedidoBuscado() {}
    void lerCabecalho();
    void mostrarPedido();
    // the items grid: its titles and one row's texts; the grid redrawn from the order
    virtual QStringList titulosGrade() const;
    virtual QStringList textosLinhaGrade(const TItemVarejo &item) const;
    void mostrarItens();
    virtual void mostrarDescricoes();
    // the product and packaging of the editor loaded: stock (and its notice), prices and the
    // book's discounts; a representative and a customer first
    void mostrarDadosProduto();
    // the quantity an empty quantity takes when a product is loaded
    virtual QString quantidadeInicial() const { return QStringLiteral("1"); }
    // the discount the sale price gives, and the sale price the discount gives, as the editor
    // shows them while typed and when left (4 decimals here; the fiscal printer's 2)
    virtual QString descontoDaVenda(bool saindo) const;
    virtual QString vendaDoDesconto(bool saindo) const;
    // the product's figures as loaded into the editor (list price, sale price, discount, the
    // book's discount and increase)
    virtual void mostrarPrecosProduto(const TDadosProdutoECF &d);
    // whether a promotion makes the sale price and the discount read-only (the fiscal printer's
    // stay editable)
    virtual bool promocaoFixaPreco() const { return true; }
    // whether a product without stock is told (and, under the stock lock, refused) on this
    // order: the cash-and-carry's approved orders only, the fiscal printer's always
    virtual bool avisarEstoque() const;
    // the item editor emptied; an item loaded into it by "Alterar"
    virtual void limparEditorItem();
    virtual void itemCarregadoEditor(const TItemVarejo &item);
    // "Vl. Un." and "Vl. Unidade": the sale price over the loaded packaging's price divisor
    void atualizarValorUnitario();
    // the product and packaging loaded for change (its stored prices stay), {0, 0} when none
    std::pair<int, int> ItemEmAlteracao{0, 0};
    // after every change of state (new, alter, save, cancel, load, exclusion)
    virtual void controlesAtualizados() {}
    // the header discount's value ("R$ Desc.") or percentage ("% Desc") left while typing
    virtual void descontoValorSaiu();
    virtual void descontoPercentualSaiu();
    // "% Desc" from the items after each change of them: the order's discount over the
    // subtotal ("#,##0.00"), empty when the order has no value
    virtual void mostrarPercentualDesconto();
    // after an item is removed the totals are recounted from the items: "% Desc" over the
    // list total, "0,00" with it when nothing is left
    virtual void totaisAposExclusao();
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // the header tab and the item editor's tab, built in their own files
    void montarCabecalho();
    void montarItens();
    void carregarEfetivacao();
    void atualizarBotoes();
    TPainelEfetivacaoVarejo *m_efetivacao = nullptr;
    bool m_alterando = false;   // EmEdicao on a stored order (its customer stays)
    Decimal m_divisor;          // the loaded packaging's price divisor
    // the header discount's texts when their edits took the focus: an unchanged text is left alone
    QString m_valorDescontoAnterior, m_percentualDescontoAnterior;
    // the product code, description and packaging when the code took the focus
    QString m_codigoLembrado, m_descricaoLembrada, m_embalagemLembrada;
};
