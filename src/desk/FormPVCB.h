#pragma once
// "Pedido de Venda Cesta Básica": basic-food-basket orders at the counter channel. The window
// binds widgets to the order being typed (TPedidoCesta); the line's checks, the totals, the
// discount, the save, the reservation message, the map and the searches live in their own
// files of this folder. FormPVCB.cpp keeps the toolbar, the state and the save; each panel
// (header, item line, information tabs, totals) is built and ruled in a file of its own.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "desk/ClienteCesta.h"
#include "desk/PedidoCesta.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class TAbaDebCredPVCB;
class TAbaExtratoPVCB;
class TAbaHistoricoPVCB;
class TReservaCesta;

class TFormPVCB;
inline TFormPVCB *FormPVCB = nullptr;

enum class EstadoPVCB { Nenhum, Mostrando, Inserindo, Editando };

class TFormPVCB : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPVCB(QWidget *pai = nullptr);
    ~TFormPVCB() override;

    int topicoAjudaJanela() const override { return 52; }

    QPushButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbImportarOP, *tbBuscar, *tbImprimir, *tbMapear, *tbReservar, *tbAjuda, *tbSair;
    QLabel *LabelVersao;
    QLineEdit *EditResumoCli, *EditResumoCliDes, *EditLivro, *EditLivroDes, *EditOP, *EditProposta;
    QTabWidget *PageControl1, *PageControl2;
    QLabel *PanelCodigo;
    QLineEdit *DBEdit1, *EditRCADes, *DBEdit4, *EditCliDes, *DBEdit7, *EditCPDes, *DBEdit6, *EditTCDes, *DBEdit8, *EditOPNFDes;
    QToolButton *bbRCA, *bbCli, *sbCli, *bbPP, *bbTC, *bbOPNF;
    QLineEdit *EditCNPJCPFDes, *EditFantDes, *EditLimDes, *EditLimDispDes, *DBEdit21, *DBEdit3, *DBEditProgramado, *DBEditPedCli;
    QRadioButton *rbOrcamento, *rbVenda, *rbSeparando, *rbNoCaixa;        // "Tipo Pedido"
    QRadioButton *rbEmitente, *rbDestinatario, *rbTerceiros, *rbSemFrete; // "Tipo de Frete"
    QCheckBox *DBCheckBox74;
    QPlainTextEdit *MemoObsNF, *MemoObsPed, *MemoObsMap, *MemoRetorno;
    QWidget *PanelMemos;
    // the item line
    QLineEdit *EditProCod, *EditProDes, *EditUVECod, *EditEmbDes, *EditUn, *EditMaster, *EditAppSigla, *EditVlProduto, *EditPercDescAplicado,
        *EditVlVenda, *EditVlUnit, *EditEstoque, *EditQtde, *EditPercDesc, *EditPercAum, *DBEdit20, *EditFlexSaldo, *EditFlexDisponivel;
    QToolButton *bbPro, *bbseta, *bbOrigemPreco, *sbCesta;
    QWidget *GroupBox1;
    QTableWidget *DBGrid2;
    // the composition of the line's basket: GradeCesta for a basket of its own composition,
    // GradeOpiMP for one imported from a production order (one of them shown)
    QTableWidget *GradeCesta, *GradeOpiMP;
    QLabel *LabelNItens, *LabelTotalCesta;
    // information tabs
    QLineEdit *EditPrevisto, *EditAcumulado, *EditPedido;
    QLineEdit *EditExtCliente, *EditExtPrimCompra, *EditExtUltCompra, *EditExtMaiorCompra, *EditExtMaiorAtraso, *EditExtVencido, *EditExtBloq;
    QTableWidget *GradeExtrato, *GradeNF, *GradeNFI;
    // totals
    QLineEdit *EditVlDesc, *DBEdit17, *EditSubTotal, *DBEdit5, *DBEdit18, *DBEditValor, *DBEdit19, *DBEditIndice, *EditItens, *EditItensAte;
    // the reservation's hidden logs
    QPlainTextEdit *Memo1, *Memo2;

    EstadoPVCB Estado() const { return m_estado; }
    const TPedidoCesta &Pedido() const { return m_pedido; }
    TReservaCesta *Reserva() const { return m_reserva; }

    void tbNovoClick();
    void tbAlterarClick();
    bool tbGravarClick();
    void tbExcluirClick();
    void tbImportarOPClick();
    void tbBuscarClick();
    void tbImprimirClick();
    void tbMapearClick();
    void tbReservarClick();
    // The order of that code in the company on screen (after a search, a save); false when none.
    bool CarregarPedido(int pedido, int empresa);
    // Esc: gives an insert or edit up after confirmation.
    bool Cancelar();

    // Header lookups: a typed code left, or the list (lista).
    bool EscolherRCA(bool lista);
    bool EscolherCliente(bool lista);
    bool EscolherPlano(bool lista);
    bool EscolherCobranca(bool lista);
    bool EscolherOperacao(bool lista);
    // The item line: the product typed left, or the product search; the price load; Enter in
    // the quantity; the existing-line question.
    bool SairProduto();
    void CarregarPreco();
    bool AdicionarLinha();
    void SairVlVenda();
    void SairPercDescAplicado();
    void SairPercDescPedido();
    void SairValorDescPedido();
    void TrocarModoBusca();
    QString ModoBusca() const;
    // A double click on the line's grid or a composition grid: the line back into the entry
    // (existing-line question, price load).
    bool RetomarLinha();
    // Whether the code typed in a header code edit names a record its lookup offers (the
    // description into *descricao); an empty edit answers true.
    bool CodigoCabecalhoExiste(QLineEdit *codigo, QString *descricao = nullptr);
    // Keeps an open dialog (a search, a message, the printer choice ...) in front of the
    // window when it is activated, deactivated or resized.
    void ManterDialogoNaFrente();

    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    // The panels, built in this order (it is the Tab order): the "Pedido" tab
    // (FormPVCBCabecalho.cpp), the items and basket tabs (FormPVCBItens.cpp), the rep's and the
    // customer's tabs (AbasClientePVCB.h) and the totals under the tabs (FormPVCBRodape.cpp).
    void montarAbaPedido();
    void montarAbasItens();
    void montarAbasCliente();
    void montarTotais(QVBoxLayout *layout);
    void lerCabecalho();
    void mostrar();
    void mostrarLinha();
    void mostrarTotais();
    void mostrarComposicao();
    void mostrarCliente(const TClienteCesta &c);
    void limparCliente();
    void limparEntrada();
    void atualizarBotoes();
    void carregarAba(int aba);
    void limparDescricoes(QLineEdit *codigo);
    bool buscarProduto(bool lista);
    bool escolher(QLineEdit *codigo, bool lista);
    QString rotuloCodigo(QLineEdit *codigo) const;
    QString restoOperacao() const;
    void preencherEntrada(const TPrecoCesta &preco);
    bool editando() const { return m_estado == EstadoPVCB::Inserindo || m_estado == EstadoPVCB::Editando; }
    QString statusOperacao() const;

    TPedidoCesta m_pedido;
    TConfigCesta m_config;
    EstadoPVCB m_estado = EstadoPVCB::Nenhum;
    TReservaCesta *m_reserva = nullptr;
    TAbaDebCredPVCB *m_abaDebCred = nullptr;
    TAbaExtratoPVCB *m_abaExtrato = nullptr;
    TAbaHistoricoPVCB *m_abaHistorico = nullptr;
    Decimal m_saldoFlex;
    Decimal m_pesoTotal;
    Decimal m_divisorEntrada{1}, m_multEntrada{1}, m_custoCompraEntrada, m_custoRealEntrada, m_pesoEntrada;
    QString m_mensagemPreco;
    QString m_condicaoCPF;
    int m_clienteLembrado = 0, m_rcaLembrado = 0;
    bool m_mostrando = false;
    bool m_emLookup = false;
    QString m_percDescEntrada, m_valorDescEntrada;
    QMetaObject::Connection m_focoMudou;
    TInstanciaJanela<TFormPVCB> m_instancia{FormPVCB, this};
};
