#pragma once
// "Recebimento Caixa Balcão": the cashier wizard for one queued order. Page "Faturamento"
// offers "1-&NF" (operation 211, invoiced, draft printed), "2-&NFe" (213, invoiced, NF-e sent
// with its progress on "Progresso") and "3-&Cupom Fiscal" (214, handed to the point-of-sale
// program, which the wizard tells over TCP); then "Recebimento" shows what the invoice's
// receivable titles add up to.
#include "counter/AssistenteCaixaBalcao.h"
#include "counter/EnvioPedidoPDV.h"
#include "counter/RecebimentoAssistente.h"

#include <QDialog>
#include <memory>

class QDateEdit;
class QLabel;
class QTableWidget;
class QToolButton;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QWidget;
class TDMNFe;

class TFormCaixaBalcaoRecebTEF : public QDialog {
    Q_OBJECT
public:
    explicit TFormCaixaBalcaoRecebTEF(const TPedidoCaixa &pedido, QWidget *pai = nullptr);
    ~TFormCaixaBalcaoRecebTEF() override;

    void bbNFClick();
    void bbNFEClick();
    void bbECFClick();
    bool RealizarFaturamento();
    void EnviarNFe();
    void ConsultarNFe();
    // The hand-off to the point-of-sale program; returns when it ended (the window keeps
    // processing events, and "Cancelar" of the wait ends it).
    ResultadoEnvioPDV EnviarPedidoPDV();
    // "Recebimento": the cash box of the cashier, the invoice's totals and open instalments
    // (the first proposed); "Parcelas Efetivadas" once none is left.
    void CarregarRecebimento();
    // Enter in "Valor": the entry checked, the document added, the rest proposed or settled.
    void LancarPagamento();
    // F2: the cheque's details read from its CMC-7 line.
    void DetalharCheque();
    // Double click on an instalment toggles its mark; the mark column's title marks every
    // instalment, or unmarks every one when its title reads "X".
    void MarcarParcela(int linha);
    void MarcarTodasParcelas();
    // "..." of the cash box and of the charge type (also a blank in their codes): the list;
    // the choice fills code and description. True when one was chosen.
    bool bbCxClick();
    bool bbTCClick();
    // Double click on a typed document: a card one is refused, else the question and Yes
    // removes it.
    bool ExcluirDocumento(int linha);
    TRecebimentoAssistente &recebimento() { return m_receb; }
    TEnvioPedidoPDV *envioPDV() const { return m_envio; }
    TProgressoNFeAssistente &progresso() { return m_progresso; }

    QLineEdit *EditPvCod = nullptr, *EditCliDes = nullptr, *EditRcaDes = nullptr, *EditPlPgDes = nullptr, *EditNFnum = nullptr,
              *EditOpnf = nullptr, *EditNFCod = nullptr;
    QStackedWidget *PageControl1 = nullptr;
    QPushButton *bbNF = nullptr, *bbNFE = nullptr, *bbECF = nullptr, *bbCancelar1 = nullptr;
    QLineEdit *EditHost = nullptr, *EditPorta = nullptr;
    QPlainTextEdit *MemoRetTCP = nullptr;
    QTextBrowser *wbBobina = nullptr;
    QWidget *PanelEnviarNota = nullptr;
    QPushButton *bbCancelar2 = nullptr, *bbEnviarNFe = nullptr, *bbConsultar = nullptr, *bbNFEProximo = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditCxDes = nullptr, *EditTCCod = nullptr, *EditTCDes = nullptr, *EditDocV = nullptr;
    QDateEdit *EditDtVenc = nullptr;
    QTableWidget *DBGridCprpg = nullptr, *DBGridDoc = nullptr, *DBGridDocEF = nullptr;
    QToolButton *bbCx = nullptr, *bbTC = nullptr;
    QLabel *lbValorTotalCprpg = nullptr, *lbValorTotalDoc = nullptr;   // "Valor Total:" of the marked and of the documents
    QLineEdit *EditTotal = nullptr, *EditTotalPago = nullptr, *EditResta = nullptr, *EditTroco = nullptr;
    QLineEdit *EditEfTotal = nullptr, *EditEfTotalPago = nullptr, *EditEfResta = nullptr, *EditEfTroco = nullptr;
    QPushButton *BitBtn7 = nullptr, *bbVoltar = nullptr, *bbCancelar5 = nullptr, *BitBtn9 = nullptr;
    QPushButton *bbCancelarEnvio = nullptr;   // of the wait for the point-of-sale program

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void IrParaPagina(int pagina);
    void EnviarOuConsultarNFe(bool consultar);
    void MostrarRecebimento();
    void AtualizarRecebimento();
    void CarregarParcelasEfetivadas();
    TRecebimentoAssistente m_receb;
    TDocumentoRecebimento m_cheque;
    TPedidoCaixa m_pedido;
    TProgressoNFeAssistente m_progresso;
    std::unique_ptr<TDMNFe> m_nfe;
    TEnvioPedidoPDV *m_envio = nullptr;
};
