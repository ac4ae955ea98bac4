#pragma once
// "Manutenção de Pedidos de Compra" (formpedcompra): the buyer's purchase orders of the
// logged company. The header with the supplier's defaults, the purchase suggestion of the
// supplier's products ("Itens/Busca"), the items built in the item dialog, the planned
// instalments, the save of the whole order in one transaction (TDMPC, GravarPedidoCompra),
// the exclusion, the search of open orders, the print and the orders still to arrive of a
// product. States: query, insert, edit. FormPedCompra.cpp keeps the toolbar, the state and the
// save; each panel (header, items, instalments) is built and ruled in a file of its own.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "purchasing/orders/DMPC.h"

#include <QVariantMap>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class TCriadorLookup;
class TFormPedCompraIncluiPCI;

class TFormPedCompra;
inline TFormPedCompra *FormPedCompra = nullptr;

class TFormPedCompra : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPedCompra(QWidget *pai = nullptr);
    ~TFormPedCompra() override;

    enum TEstado { Consulta, Insercao, Edicao };
    enum TPagina { PgCabecalho, PgItensBusca, PgItensInseridos, PgPagamento, PgPedidosChegar };

    std::unique_ptr<TDMPC> DM;
    TFormPedCompraIncluiPCI *Dialogo = nullptr;

    QToolButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbBuscar, *tbImprimir, *tbSair;
    QTabWidget *PageControl;
    // "Cabecalho"
    QLineEdit *EditForCod, *EditForDes, *EditOpnfCod, *EditOpnfDes, *EditPlpgCod, *EditPlpgDes, *EditTcCod, *EditTcDes;
    QPushButton *BtnFor, *BtnOpnf, *BtnPlpg, *BtnTc, *BtnRep, *BtnRepNovo;
    QComboBox *ComboTipoFrete;
    QLineEdit *EditRepCod, *EditRepDes, *EditRepCel, *EditRepFone, *EditRepEmail;
    QLineEdit *EditSta, *EditDtLanc, *EditQtdeDias;
    QLineEdit *EditPcCod = nullptr;   // the order's number, read-only (empty until saved)
    QDateEdit *EditDtProg;
    QLineEdit *EditTotFrete, *EditTotIPI, *EditTotST, *EditTotOutras, *EditTotICMS, *EditTotPisCofins, *EditTotDesc, *EditTotDespForn;
    QPlainTextEdit *MemoObs;
    // "Total Geral"
    QLineEdit *EditValorProdutos, *EditPesoTotal;
    // "Itens/Busca"
    QGroupBox *GroupFiltros;
    QLineEdit *EditDeppCod, *EditSecpCod, *EditCatCod, *EditScatCod, *EditFiltroProCod, *EditFiltroProDes;
    QPushButton *BtnFiltroPro;
    QComboBox *ComboTipoFornecedor, *ComboOrdem, *ComboCondicao;
    QCheckBox *CheckDecrescente;
    QLineEdit *EditMinimoDe, *EditMinimoAte, *EditBusca;
    QWidget *FrameSugestao;   // "Sugestão de compra", hidden
    QLineEdit *EditSugestaoDe, *EditSugestaoAte;
    QPushButton *bbSelPro;
    QTableWidget *GridSugestao;
    static constexpr int kCamposFicha = 10;
    QLineEdit *FichaUnidade[kCamposFicha], *FichaFornecedor[kCamposFicha];
    QLineEdit *FichaMeses[2][4];
    QLabel *FichaRotulosMeses[2][4];
    QPushButton *BtnChegarUnidade, *BtnChegarFornecedor, *BtnChegar;
    // "Itens/Inseridos"
    QTableWidget *GridItens;
    // "Pagamento"
    QTableWidget *GridParcelas;
    QLineEdit *EditParcela, *EditParcTcCod, *EditParcTcDes, *EditParcValor, *EditParcVenc;
    QPushButton *BtnParcTc;
    // "Pedidos a Chegar"
    QLineEdit *EditChegarProCod, *EditChegarProDes, *EditChegarUve;
    QTableWidget *GridChegar;
    QPushButton *BtnChegarOK;

    TEstado Estado() const { return m_estado; }
    QString ListaProdutos() const { return m_listaProdutos; }
    const QList<QVariantMap> &Sugestao() const { return m_sugestao; }

    // The toolbar.
    void Novo();
    void Alterar();
    bool Gravar();
    bool Excluir();
    void Buscar();
    void Imprimir();
    // Esc while inserting or changing: give up after the question.
    void Desistir();

    // Shows an order of the logged company (0: none).
    void CarregarPedido(int codigo);
    // The supplier edit left: its description and, when found, its defaults.
    void SairFornecedor();
    // The page asked; false (and back on "Cabecalho") when refused.
    bool MudarPagina(int pagina);
    // The plan's instalments of the order's value + IPI, over the stored ones.
    void GerarParcelas();
    // The instalment number left: the existing-record question for a stored number.
    void SairNumeroParcela();
    // Enter in the due date: the typed instalment checked and written.
    bool GravarParcelaDigitada();
    // The items grid's double click: change or delete the item of the row.
    void EditarItemPedido(int linha);
    // "&Selecionar": the purchase suggestion of the supplier.
    void SelecionarSugestao();
    // Enter or double click on a suggestion row.
    void AdicionarProdutoSugestao(int linha);
    // "Pedidos a Chegar" of a product alone; its OK returns.
    void MostrarPedidosChegar(int produto);
    void FecharPedidosChegar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    // The panels, built in this order (it is the Tab order): the "Cabecalho" tab and the
    // "Total Geral" under the tabs (FormPedCompraCabecalho.cpp), the items tabs and "Pedidos a
    // Chegar" (FormPedCompraItens.cpp) and the "Pagamento" tab (FormPedCompraPagamento.cpp); then
    // their exits and lookups are bound.
    void montarAbaCabecalho();
    void montarAbasItens();
    void montarAbaPagamento();
    void montarAbaPedidosChegar();
    void montarTotalGeral(QVBoxLayout *layout);
    void ligarCabecalho();
    void ligarPagamento();
    void ligarItens();
    void definirEstado(TEstado e);
    void lerCabecalho();
    void mostrarCabecalho();
    void mostrarTotais();
    void mostrarItens();
    void mostrarParcelas();
    void mostrarFicha(int linha);
    void descreverCabecalho();
    void itemIncluido(int produto);
    void removerItem(int produto);
    void focarCabecalho(QWidget *campo, const QString &mensagem);
    // The header code edit that has the focus (its exit not run yet) names an existing code as
    // its lookup defines it; else 'Código "<label>" inexistente!' and the edit keeps the focus.
    bool conferirCodigoEmEdicao();
    TEstado m_estado = Consulta;
    QString m_listaProdutos = QStringLiteral("0");
    QString m_parcelaAoEntrar;
    QList<QVariantMap> m_sugestao;
    bool m_trocandoPagina = false;
    QGroupBox *m_painelParcela = nullptr;   // the typed instalment's panel
    TCriadorLookup *m_lookupFor = nullptr, *m_lookupRep = nullptr, *m_lookupOpnf = nullptr, *m_lookupPlpg = nullptr,
                   *m_lookupTc = nullptr, *m_lookupParcTc = nullptr, *m_lookupPro = nullptr;
    TInstanciaJanela<TFormPedCompra> m_instancia{FormPedCompra, this};
};
