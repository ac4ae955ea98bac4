#pragma once
// "Pedido de Venda": the telesales order window. "&Novo" stores an order at once; an order
// the user left in typing is offered back when the window opens; the header (customer, rep,
// company, operation, plan, charge type, delivery address, observations) is chosen through
// code lookups under the customer, credit and term checks and saved by the header save;
// "&Alterar" opens a stored order; Esc gives an edit up. The customer's statement and history,
// the rep's balance and the footer are shown from the order. The rules live in the headless
// order library; the window only binds. The header tab is bound in FormPVCabecalho.cpp; the
// item entry, the negotiated plan, the customer's tabs and the footer are panels of their own
// (PainelItemPedido.h, PainelPlanoNegociado.h, AbasClientePedido.h, PainelRodapePedido.h).
#include "framework/crud/FormBaseCRUD.h"
#include "sales/orders/CabecalhoPedido.h"
#include "sales/orders/LookupsPedido.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TPainelDebCredPV;
class TPainelExtratoClientePV;
class TPainelHistoricoClientePV;
class TPainelPlanoNegociado;
class TPainelRodapePedido;
class QToolBar;
class QToolButton;
class TCriadorLookup;
class TPainelItemPedido;
struct TContextoItemPedido;

class TFormPV : public TFormBaseCRUD {
    Q_OBJECT
public:
    explicit TFormPV(QWidget *pai = nullptr);
    // The product search kind is kept for the user ("pv_bbpro_Caption").
    ~TFormPV() override;
    // Channel 'TL' (active), 'OP' (passive) or empty (start page); the administrator mode keeps
    // the header codes open while editing.
    void DefinirModo(const QString &canal, bool administrador);

    int PedidoAtual() const { return m_cab.pedido; }
    const TCabecalhoPedido &Cabecalho() const { return m_cab; }
    bool PedidoNovo() const { return m_novo; }
    // Looks for an order left in typing and asks to take it up (No excludes it); nothing for a
    // user who may not insert.
    void VerificarPedidoEmDigitacao();

    void tbNovoClick();
    void tbAlterarClick();
    // True when the order was saved.
    bool tbGravarClick();
    void tbBuscarClick();
    // "&Excluir": the checks, the question and the exclusion dialog ("formpv"). True when excluded.
    bool tbExcluirClick();
    // "Mapear": the separation map through the print manager, then 'MP'. True when mapped.
    bool tbMapearClick();
    // "Impr.&Ped": the order print through the print manager.
    void tbImprPedClick();
    // "Autorização [F12]": a supervisor grants the order's discount requests. True when granted.
    bool tbAutorizacaoClick();
    // "Importar Proposta" (a new order with rep and customer): a proposal of the customer chosen
    // fills the order; any failure gives the new order up. True when imported.
    bool tbImportPropClick();
    void tbMontarCarregamentoRotaClick();
    void tbMontarCarregamentoPedidoClick();
    void tbFaturarPedidoClick();
    void bbDetalheBloqueioClick();
    void sbCliClick();
    // Loads a stored order of the company for display (no edit).
    void AbrirPedido(int pedido);

    // The codes typed or chosen in the header: true when accepted (a refusal clears them).
    bool EscolherCliente(int cliente);
    bool EscolherRCA(int rca);
    bool EscolherPlano(int plano);
    bool EscolherCobranca(int cobranca);
    bool EscolherOperacao(int operacao);
    // The status radio: only "Orçamento", "Bloqueado" and "Aprovado" can be chosen.
    bool EscolherStatus(const QString &status);

    bool ExisteRegistro() const override { return m_cab.pedido > 0; }
    // Esc: outside editing closes; editing, after "Deseja realmente desistir da operação?",
    // gives the edit up (a new order is excluded).
    void Desistir() override;
    // The lookup bound to a header code edit.
    TCriadorLookup *LookupDe(QLineEdit *edit) const;

    QToolBar *ToolBar1 = nullptr;
    QToolButton *tbNovo = nullptr;
    QToolButton *tbAlterar = nullptr;
    QToolButton *tbGravar = nullptr;
    QToolButton *tbBuscar = nullptr;
    QToolButton *tbExcluir = nullptr;
    QToolButton *tbMapear = nullptr;
    QToolButton *tbImprPed = nullptr;
    QToolButton *tbAutorizacao = nullptr;
    QToolButton *tbImportProp = nullptr;
    QToolButton *tbSair = nullptr;
    QToolButton *tbMontarCarregamentoRota = nullptr;
    QToolButton *tbMontarCarregamentoPedido = nullptr;
    QToolButton *tbFaturarPedido = nullptr;

    QLabel *PanelCodigo = nullptr;
    QLabel *LabelClienteTopo = nullptr;
    QLabel *LabelTabelaPreco = nullptr;
    QLabel *LabelDataPedido = nullptr;
    QLabel *LabelFantasiaTopo = nullptr;
    QLabel *LabelProposta = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPedido = nullptr;
    QWidget *TabItens = nullptr;
    QWidget *TabPlano = nullptr;
    QWidget *TabDebCred = nullptr;
    QWidget *TabExtrato = nullptr;
    QWidget *TabHistorico = nullptr;
    QWidget *TabMensagem = nullptr;

    QLineEdit *DBEditRcaCod = nullptr;
    QLineEdit *EditRcaDes = nullptr;
    QToolButton *bbRCA = nullptr;
    QLineEdit *DBEditCliCod = nullptr;
    QLineEdit *EditCliDes = nullptr;
    QToolButton *bbCli = nullptr;
    QToolButton *sbCli = nullptr;
    QLineEdit *EditFantasia = nullptr;
    QLineEdit *EditCNPJCPF = nullptr;
    QLineEdit *EditLimite = nullptr;
    QLineEdit *EditLimiteDisp = nullptr;
    QLineEdit *EditBairro = nullptr;
    QLineEdit *EditLocalidade = nullptr;
    QLineEdit *DBEditEmpCod = nullptr;
    QLineEdit *EditEmpDes = nullptr;
    QToolButton *bbEmp = nullptr;
    QGroupBox *DBRadioGroupSta = nullptr;
    QButtonGroup *GrupoStatus = nullptr;
    QCheckBox *DBCheckBoxBloq = nullptr;
    QPushButton *bbDetalheBloqueio = nullptr;
    QLineEdit *DBEditTCCod = nullptr;
    QLineEdit *EditTCDes = nullptr;
    QToolButton *bbTC = nullptr;
    QLineEdit *DBEditPPCod = nullptr;
    QLineEdit *EditPPDes = nullptr;
    QLineEdit *EditPrazoMedio = nullptr;
    QToolButton *bbPP = nullptr;
    QLineEdit *DBEditOpnfCod = nullptr;
    QLineEdit *EditOpnfDes = nullptr;
    QToolButton *bbOPNF = nullptr;
    QDateEdit *DBEditDtProg = nullptr;
    QLineEdit *DBEditPedCli = nullptr;
    QLineEdit *DBEditNfRefCod = nullptr;
    QLineEdit *EditNfRefDes = nullptr;
    QToolButton *bbNfRef = nullptr;
    QGroupBox *DBRadioGroupFrete = nullptr;
    QButtonGroup *GrupoFrete = nullptr;
    QGroupBox *GroupBoxEntrega = nullptr;
    QLineEdit *DBEditCliEndCod = nullptr;
    QLineEdit *EditCliEndDes = nullptr;
    QToolButton *bbCliEnd = nullptr;
    QTabWidget *PageControlObs = nullptr;
    QPlainTextEdit *MemoObsNF = nullptr;
    QPlainTextEdit *MemoObsPed = nullptr;
    QPlainTextEdit *MemoObsMapa = nullptr;

    // the item panel and grid: the panel holds the item entry and is enabled while editing
    QWidget *PanelItens = nullptr;
    TPainelItemPedido *PainelItem = nullptr;
    QPushButton *sbCesta = nullptr;   // "Incluir Cesta"
    QTableWidget *DBGrid2 = nullptr;
    TPainelPlanoNegociado *PainelPlano = nullptr;
    TPainelDebCredPV *PainelDebCred = nullptr;
    TPainelExtratoClientePV *PainelExtrato = nullptr;
    TPainelHistoricoClientePV *PainelHistorico = nullptr;
    QLabel *LabelDCPedido = nullptr;
    QLabel *LabelDCAcumulado = nullptr;
    QLabel *LabelDCPrevisto = nullptr;
    QLabel *LabelFlexSaldo = nullptr;
    QLabel *LabelFlexDisponivel = nullptr;
    QTableWidget *DBGridRota = nullptr;
    QLineEdit *EditHCNFnum = nullptr;
    QLineEdit *EditHCPVCod = nullptr;
    QLineEdit *EditHCPedCli = nullptr;
    QLineEdit *EditHCProCod = nullptr;
    QTableWidget *GradeHistorico = nullptr;
    QTableWidget *GradeHistoricoItens = nullptr;
    QPlainTextEdit *MemoMensagem = nullptr;

    // footer (the panel's controls)
    TPainelRodapePedido *Rodape = nullptr;
    // the header discount, typed as a percentage ("%Desc") or a value ("(R$)Desc") while editing
    QLineEdit *EditTotalPercDesc = nullptr;
    QLineEdit *DBEdit17 = nullptr;
    QLabel *LabelVlTabela = nullptr;
    QLabel *LabelSeguro = nullptr;
    QLabel *LabelSubTotal = nullptr;
    QLabel *LabelIndice = nullptr;
    QLabel *LabelItens = nullptr;
    QLabel *LabelST = nullptr;
    QLabel *LabelIPI = nullptr;
    QLabel *LabelVlTotal = nullptr;
    QLabel *LabelFrete = nullptr;

protected:
    std::unique_ptr<TControleCRUD> CriarControle() override;
    void AoMudarEstado(TEstadoTela estado) override;
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    friend class TControlePV;
    void CriarCabecalho(QWidget *pagina);
    void CriarAbas();
    TCriadorLookup *VincularLookupPedido(TCampoLookupPedido campo, QLineEdit *edit, QToolButton *botao, const QList<QWidget *> &descricoes,
                                        std::function<bool(int)> escolher, std::function<int()> atual);
    TContextoLookupPedido ContextoLookup() const;
    // A plan chosen (or a customer with a plan): the items are repriced under the header as
    // typed; users holding NAO_RECALCULAR_PRECO_TROCA_PLANO are asked first.
    void PlanoEscolhido();
    // "Débito/Crédito do Vendedor" and "Extrato Financeiro do Cliente" only for a customer
    // other than the company's consumer customer.
    void AtualizarAbasCliente();
    // Redraws the order; while editing the typed header fields are read first.
    void MostrarPedido();
    // Draws the order from the header held (after loading it).
    void ExibirPedido();
    // The header tab's codes, radios and observations from the header held.
    void ExibirCabecalho();
    // The items' context under the header as typed.
    TContextoItemPedido ContextoItens();
    void MostrarRodape();
    void MostrarCodigos();
    void CarregarDadosRCA();
    void CarregarExtrato();
    void CarregarHistorico();
    void LerCampos();
    void LimparCliente();
    bool DesistirEdicao(bool perguntar);
    // Takes the edit of the order shown (the marker, the codes opened), rights aside.
    void IniciarEdicaoPedido();
    // What the edit of the order needs: insert for a new order, alter for a stored one.
    TDireito direitoEdicao() const;
    // The plan, charge type and operation need a customer: "Informe o Cliente".
    bool ExigirCliente();
    void MostrarErroCampo(const QString &mensagem, const QString &campo);
    QString StatusOperacao() const;

    QString m_canal;
    bool m_administrador = false;
    bool m_verificado = false;
    bool m_novo = false;
    bool m_codigosAbertos = false;
    int m_pedidoRecuperar = 0;
    QString m_statusInicio;
    TCabecalhoPedido m_cab;
    TCabecalhoPedido m_carregado;
    QString m_documentoCliente;
    bool m_alterandoStatus = false;
    QList<QPair<QLineEdit *, TCriadorLookup *>> m_lookups;
    QString m_confAlteraPP;
    QString m_confBloqGrupo;
};
