#pragma once
// "Transferência entre Filiais" (formtransestoque): the transfer invoice of a sending branch
// to a receiving branch typed item by item (one item per product), saved by
// GravarTransferencia; the page "Consulta" shows and prints the balance of transfers between
// two branches. A saved transfer is never altered here: "&Novo" starts the next.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "stock/transfers/TransferenciaEstoque.h"

class TCriadorLookup;

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TFormTransfEstoque;
inline TFormTransfEstoque *FormTransfEstoque = nullptr;

class TFormTransfEstoque : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTransfEstoque(QWidget *pai = nullptr);

    QToolButton *tbNovo = nullptr;
    QToolButton *tbGravar = nullptr;
    QToolButton *tbSair = nullptr;
    QTabWidget *PageControl = nullptr;
    QLineEdit *EditEmpOrigCod = nullptr, *EditEmpOrigDes = nullptr, *EditEmpOrigFan = nullptr;
    // the list buttons of the branches, operation, carrier and vehicle
    QToolButton *bbEmpOrig = nullptr, *bbEmpDest = nullptr, *bbOpNF = nullptr, *bbTransp = nullptr, *bbVei = nullptr;
    QLineEdit *DBEditEmpDestCod = nullptr, *EditEmpDestDes = nullptr, *EditEmpDestFan = nullptr;
    QLineEdit *DBEdit9 = nullptr, *EditOpNFDes = nullptr;
    QComboBox *cbModelo = nullptr, *cbTipoFrete = nullptr;
    QLineEdit *DBEditTranspCod = nullptr, *EditTranspDes = nullptr;
    QLineEdit *DBEditVeiCod = nullptr, *EditVeiDes = nullptr, *EditVeiPlaca = nullptr;
    QPlainTextEdit *MemoObs = nullptr;
    QLineEdit *Edit10 = nullptr;
    QToolButton *bbPro = nullptr;      // its caption is the search mode: "Pro.", "Ref.", "C.B."
    QToolButton *bbseta = nullptr;
    QLineEdit *EditUveCod = nullptr;   // hidden
    QLineEdit *EditProDes = nullptr, *EditUveDes = nullptr, *EditQtdeDisp = nullptr, *EditUN = nullptr, *EditMult = nullptr;
    QLineEdit *EditValor = nullptr, *EditQtde = nullptr;
    QTableWidget *DBGrid2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *PainelItens = nullptr, *PainelTotal = nullptr;
    // page "Consulta"
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QLineEdit *EditOrigCod = nullptr, *EditOrigDes = nullptr, *EditDestCod = nullptr, *EditDestDes = nullptr;
    QToolButton *bbOrig = nullptr, *bbDest = nullptr;   // the branch lists
    QToolButton *bbSelAb = nullptr, *bbImprExtPro = nullptr;
    QToolButton *Image3 = nullptr;    // shows or hides the filter group
    QWidget *GroupFiltro = nullptr;
    QTableWidget *DBGrid1 = nullptr;
    QLabel *StatusLanc = nullptr;

    void tbNovoClick();
    void tbGravarClick();
    // The code edit of a branch left: its names, or the refusal while items exist.
    void SairEmpresa(bool origem);
    void SairOperacao();
    // The product code left: resolved by the search mode at the sending branch.
    void PesquisarProduto();
    void bbsetaClick();
    // Enter in the quantity: the item checked and added (or replacing the product's item).
    void LancarItem();
    void DBGrid2DblClick();
    // A blank in a code edit: its list (branches, operation of the pair, carrier, vehicle,
    // products of the sending branch with their packagings).
    void AbrirLista(QLineEdit *edit);
    void bbSelAbClick();
    void bbImprExtProClick();
    void Image3Click();

    const TTransferencia &Transferencia() const { return m_t; }
    bool Editando() const { return m_editando; }

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormDestroy(QObject *sender) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void ajustarEstado(bool editando);
    void carregarEmbalagem(int produto, int embalagem);
    void limparPainel();
    void mostrarItens();
    void lerCabecalho();
    // A refused item: the message, then the field to correct.
    void mostrarRecusa(const TRecusaItemTransferencia &r);
    bool gravar();
    int m_produto = 0;
    QString m_codigoLembrado;
    TTransferencia m_t;
    bool m_editando = false;
    // the header's code lookups: the branches and the operation keep their own exit and button
    // (refusals first), the carrier and the vehicle are the binder's whole
    TCriadorLookup *m_lookupEmpOrig = nullptr, *m_lookupEmpDest = nullptr, *m_lookupOperacao = nullptr,
                   *m_lookupTransp = nullptr, *m_lookupVei = nullptr;
    TInstanciaJanela<TFormTransfEstoque> m_instancia{FormTransfEstoque, this};
};
