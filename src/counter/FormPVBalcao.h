#pragma once
// "Pedido de Venda Balcão": the counter clerk types an order for the customer at the counter;
// the order is stored at "&Novo" and each item at once (PVBalcao.h holds the rules).
#include "counter/ObservacoesPVBalcao.h"
#include "counter/PVBalcao.h"
#include "sales/orders/ClientePedido.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/LookupsPedido.h"
#include "framework/forms/FormBase.h"

#include <array>

class QButtonGroup;
class TCriadorLookup;
class QGroupBox;
class QDateEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TFormPVBalcao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPVBalcao(QWidget *pai = nullptr);

    // The order left in typing: asks whether to recover it; any answer but Yes gives it up.
    // Nothing for a user who may not insert.
    void VerificarPedidoDigitacao();
    void tbNovoClick();
    // The customer typed: its checks; a refusal clears it.
    bool CarregarCliente();
    // a seller, plan or charge type typed or chosen: the seller's debit/credit warning; a new
    // plan empties the charge type; a charge type tells the boleto minimum and is refused
    // without its commission or under the automatic reception block
    void VendedorEscolhido();
    // The company typed or chosen: the order, still without items, moves to it and the
    // customer's checks run again for it; a refusal puts the order's company back.
    bool EmpresaEscolhida();
    bool PlanoEscolhido();
    bool CobrancaEscolhida();
    // The product typed: its price row into the editor.
    bool CarregarPrecoProduto();
    // The code typed, by the mode of "bbPro": one packaging fills the editor and its price; none
    // or several open the product search; a product already in the order asks what to do with
    // it (TratarItemExistente). True when the editor got a product.
    bool LocalizarProdutoDigitado();
    // A click in "Situação": beyond "Aprovado" warns and goes back; otherwise the customer's
    // checks run again for the status chosen (a refusal focuses the customer). True when
    // accepted without refusal.
    bool EscolherSituacao(const QString &status);
    // The status the save will store ("AP" or "AA").
    QString StatusEscolhido() const { return m_status.isEmpty() ? m_ctx.statusPedido : m_status; }
    // "Cesta": the basket dialog on the stored order; its items then show.
    bool sbCestaClick();
    // Down arrow / "bbseta": "Pro." -> "Ref." -> "C.B." -> "Pro.".
    void bbsetaClick();
    // F5, F6: the tab "Pedido" with the consumer's name focused, or "Itens do Pedido" with the
    // product code focused.
    void MostrarPagina(int pagina);
    // F7, F8, F9 (pagina 0 to 2): the seller's debit/credit, the customer's statement, his purchases.
    void MostrarConsulta(int pagina);
    // F11: the photo of the editor's product, else of the current item.
    void ExibirImagemProdutoAtual();
    // The quantity typed: a band of the product holding it sets its rate and sale value in the
    // editor; out of every band a rate a band had set goes back to the product price.
    void AplicarFaixaQuantidade();
    // Enter in the quantity: checks and writes the item.
    bool IncluirItem();
    // Esc while typing: "Deseja realmente desistir da operação?".
    void Desistir(bool perguntar);
    // "&Gravar": the question, then the save (GravacaoPVBalcao.h) and its messages.
    bool tbGravarClick();
    // "&Buscar" (not while an order is typed): the counter order search; the order chosen is
    // shown as an existing one.
    bool tbBuscarClick();
    // Shows a stored order (header, items, totals, observations) without putting it in edit.
    void MostrarPedidoGravado(int pedido, int empresa);
    bool MostrarCabecalhoGravado(int pedido, int empresa);
    // "&Alterar" of the order shown.
    bool tbAlterarClick();
    // "&Excluir" of the order shown: the refusals, the question, the exclusion dialog.
    bool tbExcluirClick();
    // "%Desc" left: the header discount spread over the items.
    bool AplicarPercentualCabecalho();
    // "(R$)Desc" left: the same spread for a value.
    bool AplicarValorCabecalho();
    // "Total.Atendido" left: the discount that brings the order to the total typed, spread
    // over the items; a refusal shows the stored totals again.
    bool AplicarTotalAtendido();
    // "Índice" left: stored with the order (only for a management operation); a refusal shows
    // the stored index again.
    bool GravarIndice();
    // Double click on an item of the grid: its product and packaging into the editor, their
    // price, then the question of an existing item.
    bool CarregarItemGrade(int linha);
    // The editor's product and packaging already an item of the order: "Registro já existente.
    // O que deseja fazer?"; "Alterar" brings the item into the editor, "Excluir" removes it.
    // True when the editor keeps a product to write.
    bool TratarItemExistente();
    // "+": the customer register; when it was open already and the order is new, the order's
    // customer is cleared to wait for the one being registered.
    void sbCliClick();
    // "Tipo de Frete" chosen ("0", "1", "2" or "9"): stored at once.
    bool EscolherTipoFrete(const QString &tipo);
    // "(+)Frete" or "(+)Seguro" left: both stored with the order's totals; a refusal shows the
    // stored values again.
    bool GravarFreteSeguro();
    // F12: a supervisor grants the order's requests (the session is untouched).
    void tbAutorizacaoClick();
    // "Detalhes" of the block.
    void bbDetalheBloqueioClick();
    void tbImprPedidoClick();
    void tbMapearPedidoClick();
    // The order being typed, as its items see it (the product search and its insert dialog).
    const TContextoItemPedido &contexto() const { return m_ctx; }

    QLineEdit *EditEmpresa = nullptr;   // the order's company: changed only while it has no items
    QLineEdit *EditRca = nullptr;
    QLineEdit *EditCliente = nullptr;
    QLineEdit *EditOperacao = nullptr;
    QLineEdit *EditPlano = nullptr;
    QLineEdit *EditCobranca = nullptr;
    QLineEdit *EditProCod = nullptr;
    QLineEdit *EditEmbalagem = nullptr;
    QLineEdit *EditVlProduto = nullptr;
    QLineEdit *EditPercDescAplicado = nullptr;
    QLineEdit *EditVlVenda = nullptr;
    QLineEdit *EditQtde = nullptr;
    // read-only, filled with the product's price: description, packaging, master, unit, the
    // two stores' stock, the allowed discount and increase, the band applied, the promotion,
    // the unit value and the item's final value with its ST
    QLineEdit *EditProDes = nullptr, *EditEmbDes = nullptr, *EditMaster = nullptr, *EditUn = nullptr, *EditEstoqueGerencial = nullptr,
              *EditEstoqueContabil = nullptr, *EditPercDesc = nullptr, *EditPercAum = nullptr, *EditDescQtdeCod = nullptr, *EditPromocao = nullptr,
              *EditVlUnit = nullptr, *EditPviVlFinal = nullptr;
    QToolButton *bbDescQtde = nullptr, *bbOrigemPreco = nullptr;
    // "Desc Qtde": the product's bands told; the price's origin told after its checks
    void bbDescQtdeClick();
    // "Pro." (and a blank in the product code): the header checked, then the product search
    bool bbProClick();
    bool bbOrigemPrecoClick();
    // the totals panel below the tabs
    QLineEdit *EditVlTabela = nullptr;      // "Vl. Tabela"
    QLineEdit *EditTotalPercDesc = nullptr; // "%Desc"
    QLineEdit *EditVlDesc = nullptr;        // "(R$)Desc"
    QLineEdit *EditSubTotal = nullptr;      // "Sub-Total"
    QLineEdit *EditFrete = nullptr;         // "(+)Frete"
    QLineEdit *EditSeguro = nullptr;        // "(+)Seguro"
    QLineEdit *EditVlTotal = nullptr;       // "Vl. Total"
    QLineEdit *EditPeso = nullptr;          // "Peso"
    QLineEdit *EditVlTotalAtendido = nullptr; // "Total.Atendido"
    QLabel *LabelIndice = nullptr;          // "Índice", shown for a management operation only
    QLineEdit *EditIndice = nullptr;
    // beside the header codes: names, customer document, limit and credit, plan and its
    // average term, operation "description - status"
    QLineEdit *EditEmpDes = nullptr;
    QLineEdit *EditRcaDes = nullptr, *EditCliDes = nullptr, *EditCNPJCPF = nullptr, *EditFantasia = nullptr, *EditLimite = nullptr,
              *EditCredito = nullptr, *EditOPNFDes = nullptr, *EditPPDes = nullptr, *EditPrazoMedio = nullptr, *EditTCDes = nullptr;
    QLineEdit *EditNomeConsumidor = nullptr;
    QLineEdit *EditCPFConsumidor = nullptr;
    QLabel *LabelPedido = nullptr;
    QLabel *LabelLegendaNegada = nullptr;   // "Autorização de Desconto Negada"
    QTableWidget *GradeItens = nullptr;
    QToolButton *tbNovo = nullptr;
    QToolButton *tbSair = nullptr;
    QToolButton *tbGravar = nullptr;
    QToolButton *tbAlterar = nullptr;
    QToolButton *tbExcluir = nullptr;
    QToolButton *tbBuscar = nullptr;
    QToolButton *tbAutorizacao = nullptr;
    QToolButton *tbImprPedido = nullptr;
    QToolButton *tbMapearPedido = nullptr;
    QToolButton *tbCaixaBalcao = nullptr;
    QToolButton *bbDetalheBloqueio = nullptr;
    QToolButton *sbCli = nullptr;    // "+"
    // the header lists: seller, customer (blocked ones in red), operation, plan, charge type
    QToolButton *bbEmp = nullptr;
    QToolButton *bbRCA = nullptr, *bbCli = nullptr, *bbOPNF = nullptr, *bbPP = nullptr, *bbTC = nullptr;
    QToolButton *bbPro = nullptr;    // caption: the product-code mode
    QToolButton *bbseta = nullptr;
    QToolButton *sbCesta = nullptr;
    QGroupBox *DBRadioGroupSta = nullptr;   // "Situação"
    QGroupBox *DBRadioGroupFrete = nullptr; // "Tipo de Frete"
    // "Pedido (F5)", "Itens do Pedido (F6)", then the seller's and the customer's tabs (F7 to F9)
    static constexpr int kPaginaPedido = 0, kPaginaItens = 1, kPaginaConsultas = 2;
    QTabWidget *PageControl = nullptr;
    QTabWidget *PageControlObs = nullptr;   // the observations, on "Pedido"
    QPlainTextEdit *MemoObsNF = nullptr, *MemoObsPed = nullptr, *MemoObsMapa = nullptr, *MemoObsCX = nullptr;
    QLabel *LabelClienteLado = nullptr, *LabelFantasiaLado = nullptr, *LabelLivroLado = nullptr, *LabelCadastroLado = nullptr;
    QTableWidget *GradeDebCred = nullptr, *GradeExtrato = nullptr, *GradeCompras = nullptr, *GradeItensCompra = nullptr;
    QLabel *LabelSaldoDebCred = nullptr, *LabelResumoCliente = nullptr;
    // the seller's tab (F7): his debit/credit date, "Limite Especial", the three summaries, the
    // balance (red when negative) and whether he uses debit/credit
    QDateEdit *DTPDebCred = nullptr;
    QLineEdit *EditLimiteEspecial = nullptr, *EditDebCredPedido = nullptr, *EditDebCredFaturado = nullptr, *EditDebCredDevolvido = nullptr,
              *EditSaldoDebCred = nullptr;
    QCheckBox *CheckUsaDebCred = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // What the edit of the order needs: insert while it is a new order, alter otherwise.
    TDireito DireitoEdicao() const;
    // The list buttons of the header codes; a code chosen runs the checks of a typed one.
    void VincularListasCabecalho();
    bool ListarCabecalho(TCampoLookupPedido campo, QLineEdit *edit, TCriadorLookup *lookup);
    TContextoLookupPedido ContextoLookupBalcao() const;
    void GravarCabecalho();
    void AtualizarItens();
    void LimparEditor();
    void MostrarSituacao();
    void MostrarTotais();
    void HabilitarTotais();
    void MostrarItens();
    void CarregarObservacoes();
    void MostrarObservacoes();
    void MostrarClienteLado(const QString &cliente, const QString &fantasia, const QString &cadastro);
    void MostrarDescricoesCabecalho();
    // the header's codes editable or not by the order's state (HabilitarCabecalho)
    void HabilitarCabecalho();
    // the header's check before a product; a refusal goes back to the refused field
    bool ValidarCabecalhoItem();
    // the automatic reception block found: a customer who takes orders in that case may go on;
    // otherwise the reason, the customer analysis, and the charge type emptied
    bool TratarPendenciaFinanceira(const PendenciaCliente &p);
    // at save, the header code being typed must name a record of its list
    bool ValidarCodigoFocado();
    // the read-only fields of the editor from the price row; the unit and final values after a
    // sale price, a discount or a quantity changed
    void MostrarDadosProduto();
    void MostrarValoresItem();
    QButtonGroup *m_situacoes = nullptr;
    QButtonGroup *m_fretes = nullptr;
    QString m_status;            // chosen in "Situação" (empty: the stored one)
    TContextoItemPedido m_ctx;
    TProdutoPedido m_linha;
    // the quantity bands of the product in the editor, and the band its quantity falls in
    std::vector<FaixaDescontoQtde> m_faixas;
    int m_faixa = 0;
    bool m_faixaAplicada = false;
    TFaixaAtualBalcao m_faixaAtual;
    bool m_carregandoPreco = false;   // a product's price is being loaded (its refusal shown)
    bool m_novoGravado = false;
    bool m_rcaFixo = false;      // the seller came from the company's settings or is the logged seller
    int m_pedidoMostrado = 0;    // the order saved last, for the prints and "&Alterar"
    bool m_recuperacaoVerificada = false;
    QString m_percentualAnterior;   // "%Desc" as it was entered
    std::array<int, 6> m_cabecalhoGravado{};
    ObservacoesPedidoBalcao m_observacoes;     // as last read or written
    TConfItemPedido m_confItem;                // of m_confItemEmpresa (0: not read yet)
    int m_confItemEmpresa = 0;   // order, seller, customer, operation, plan, charge type last written
};
