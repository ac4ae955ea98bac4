#pragma once
// "Aprovação de Pedidos de Venda - Telemarketing": the supervisor finds an order waiting for
// a decision, looks at its header and items, and records "Aprovado", "Pendente" or
// "Rejeitado" (AprovacaoPedido.h); excludes it through the exclusion dialog and prints it.
#include "sales/orders/AprovacaoPedido.h"
#include "sales/orders/CabecalhoAprovacao.h"
#include "sales/orders/LookupsPedido.h"
#include "framework/forms/FormBase.h"

#include <functional>
#include <memory>

struct ProdutoLocalizado;
struct TContextoItemPedido;
struct TProdutoPedido;

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QVBoxLayout;
class TCriadorLookup;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;

class TFormPVAprov : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPVAprov(QWidget *pai = nullptr);
    ~TFormPVAprov() override;

    // Shows the order of the current company (0 clears the window).
    void AbrirPedido(int pedido);
    int PedidoAtual() const { return m_pedido; }
    bool Editando() const { return m_editando; }
    // A new order is being typed (stored at once, recorded as new by "&Gravar").
    bool Inserindo() const { return m_editando && m_novo; }

    // "&Novo": a new order of the company, typed from the representative on; "Aprovado" is
    // the decision offered. True when the order is being typed.
    bool tbNovoClick();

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
    // The product chosen (typed, or from the search "Busca Produto"): its price for the order,
    // the stock warning while "Aprovado" is the decision, and an item already in the order.
    bool ProdutoEscolhido(const TContextoItemPedido &ctx, int produto, int embalagem);
    // Down arrow / bbSeta: the search mode "Pro." -> "Ref." -> "C.B." -> "Pro.".
    void bbSetaClick();
    bool IncluirItem();
    // The header codes (while editing): each chosen code is checked and written on the order
    // (CabecalhoAprovacao.h); true when accepted. A refused one shows why and keeps the order's.
    bool EscolherRCA(int rca);
    bool EscolherRCAAlternativo(int rca);
    bool EscolherCliente(int cliente);
    bool EscolherAvalista(int avalista);
    bool EscolherCobranca(int cobranca);
    bool EscolherPlano(int plano);
    bool EscolherOperacao(int operacao);
    bool EscolherUF(const QString &uf);
    // The header check before items ("Informe o Cliente." ...): the field in question takes the
    // focus; passed, the product code does.
    bool ValidarCabecalho();
    // "+" beside the customer: the customer register opened for the approval entry; when it
    // was open already while a new order is typed, the order's customer is emptied.
    void sbCliClick();
    // Focus left the item group: the panel is cleared, and the header stays enabled only
    // while the order has no item (until the editing state changes again).
    void GroupBoxItensExit();
    // The header rows (codes with their buttons and descriptions), without the order number.
    QList<QWidget *> PaineisCabecalho() const;
    // "Justificar": how the price of the product in the panel was obtained.
    void bbJustificarClick();
    // The lookup bound to a header code edit.
    TCriadorLookup *LookupDe(QLineEdit *edit) const;

    // "(-)Desconto" / "%Desconto" left with a new number: the order discount spread over the items.
    void EditDescontoPedidoExit();
    void EditPercDescontoPedidoExit();

    // The status list the search shows, from the company's setting (only two-letter codes).
    static QStringList StatusBuscaAprovacao(int empresa);

    QLineEdit *EditPedido = nullptr;
    // header: code edit, list button and description of each code
    QLineEdit *DBEdit1 = nullptr;          // "R.C.A."
    QToolButton *bbRCA = nullptr;
    QLineEdit *EditRcaDes = nullptr;
    QLineEdit *DBEdit20 = nullptr;         // "R.C.A. Alternativo"
    QToolButton *bbRCAAlt = nullptr;
    QLineEdit *EditRcaAltDes = nullptr;
    QLineEdit *DBEdit4 = nullptr;          // "Cliente"
    QToolButton *bbCli = nullptr;
    QToolButton *sbCli = nullptr;
    QLineEdit *EditCliDes = nullptr;
    QLineEdit *EditFantasia = nullptr;
    QLineEdit *EditCNPJCPF = nullptr;
    QLineEdit *EditLimite = nullptr;
    QLineEdit *EditLimiteDisp = nullptr;
    QLineEdit *DBEdit2 = nullptr;          // "Avalista"
    QToolButton *bbAval = nullptr;
    QLineEdit *EditAvalDes = nullptr;
    QLineEdit *DBEdit6 = nullptr;          // "Cobrança"
    QToolButton *bbTC = nullptr;
    QLineEdit *EditTCDes = nullptr;
    QLineEdit *DBEdit7 = nullptr;          // "Plano"
    QToolButton *bbPP = nullptr;
    QLineEdit *EditPPDes = nullptr;
    QLineEdit *DBEdit8 = nullptr;          // "Operação"
    QToolButton *bbOPNF = nullptr;
    QLineEdit *EditOpnfDes = nullptr;
    QLineEdit *DBEditUF = nullptr;         // "UF" of a manifest sale
    QToolButton *bbUF = nullptr;
    QLineEdit *DBEditPedCli = nullptr;     // "Ped Cli"
    QToolButton *bbJustificar = nullptr;
    QToolButton *bbPro = nullptr;
    QToolButton *bbSeta = nullptr;
    QLabel *LabelStatus = nullptr;
    QLabel *LabelTotais = nullptr;
    QLabel *LabelPeso = nullptr;
    QLabel *LabelQtdeItens = nullptr;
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
    QToolButton *tbNovo = nullptr;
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
    void CriarCabecalho(QVBoxLayout *v);
    void MostrarCabecalho();
    void DefinirUFManifesto(bool manifesto);
    TContextoLookupPedido ContextoLookup() const;
    ProdutoLocalizado BuscarProdutoAprovacao(const TContextoItemPedido &ctx, const QString &campo, const QString &texto);
    void FocarCampoCabecalho(const QString &campo);
    // Writes an accepted code (while editing) and shows the header as it now stands.
    bool GravarCodigoCabecalho(const std::function<void()> &gravar);
    void AtualizarControles();
    void LimparPainelItem();
    void MostrarDescontoPedido();
    void HabilitarPaineisCabecalho(bool habilitar);
    int m_pedido = 0;
    bool m_editando = false;
    bool m_novo = false;
    int m_estadoPaineis = -1;        // the editing state the header rows last followed
    QLayout *m_layoutCabecalho = nullptr;
    int m_embalagem = 0;
    std::unique_ptr<TProdutoPedido> m_produto;
    TCabecalhoAprovacao m_cab;
    bool m_cobrancaDaLista = false;
    QList<QPair<QLineEdit *, TCriadorLookup *>> m_lookups;
    // the header values that are not codes (FormPVAprovCabecalho.cpp): "Programado P/",
    // "Ped Remoto", the two companion-invoice boxes and, in the bottom panel, freight,
    // insurance and index; each found by its object name
    void CriarValoresRodape(QBoxLayout *rodape);
    void MostrarValoresCabecalho();
    void AtualizarValoresCabecalho();
    void IniciarAlteracaoCabecalho();
    void DesistirAlteracaoCabecalho();
    bool GravarValorCabecalho(const std::function<void()> &gravar, QWidget *campo);
    QDateEdit *DBEditDtProg = nullptr;
    QLineEdit *DBEditPedRemoto = nullptr;
    QCheckBox *DBCheckBoxAcomp = nullptr;
    QCheckBox *DBCheckBoxIEAcomp = nullptr;
    QLineEdit *DBEditFrete = nullptr;
    QLineEdit *DBEditSeguro = nullptr;
    QLineEdit *DBEditIndice = nullptr;
    TInicioAlteracaoAprovacao m_inicioAlteracao;
};
