#pragma once
// "Caixa Balcão": the counter cashier takes the orders the clerks handed to the cash desk,
// corrects customer, charge type, plan and operation, invoices them (double click) and
// settles the new invoice's instalments on the spot. The rules live in CaixaBalcao.h and in
// finance's settlement model; the window shows and asks.
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "sales/counter/CaixaBalcao.h"

#include <QWidget>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;

class TFormCaixaBalcao : public QWidget {
    Q_OBJECT
public:
    explicit TFormCaixaBalcao(QWidget *pai = nullptr);

    // Queue columns the cashier may edit.
    enum ColunaFila { ColEmpresa, ColCliente, ColNome, ColData, ColNumero, ColSubTotal, ColFrete, ColTotal, ColAtendido, ColCobranca, ColCob,
                      ColPlano, ColCarregamento, ColStatus, ColOperacao, ColFantasia, ColVendedor, ColunasFila };

    void SelecionarPedidosPendentes();
    // Double click on the queue: invoices the current order.
    void FaturarPedidoAtual();
    // "&Devolver".
    void DevolverPedidoAtual();
    // "&Gravar" on the settlement tab.
    void EfetivarParcelas();
    // A document for the current (marked) instalment, typed in the document grid.
    void InserirDocumento();
    // "&Imprimir" on the report tab.
    void ImprimirDemonstrativo();
    int PedidoAtual() const;

    QLabel *PanelTitulo = nullptr;
    QPushButton *tbSelecionar = nullptr, *tbGravar = nullptr, *tbDevolver = nullptr, *tbSair = nullptr, *tbImprimir = nullptr;
    QTabWidget *PageControl = nullptr;
    QTableWidget *DBGridB = nullptr;
    QTableWidget *DBGrid3 = nullptr;
    QPlainTextEdit *MemoObsCX = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditDev = nullptr, *EditDevDes = nullptr, *EditEmp = nullptr;
    QTableView *DBGridCPRPG = nullptr;
    QTableView *DBGridDoc = nullptr;
    QPushButton *bbInserirDoc = nullptr;
    QLabel *LabelTotais = nullptr;
    QDateEdit *DtEfet = nullptr;

    std::vector<TPedidoCaixa> Fila;
    std::vector<TItemCaixa> Itens;   // of the current order
    TDesdobramentoEfetivacao Desdobramento;
    int NotaAtual = 0;               // the invoice being settled
    QString EspecieAtual;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void MostrarFila();
    void MostrarItens();
    void CelulaAlterada(int linha, int coluna);
    void TrocarPagina(int pagina);
    void AtualizarTotais();
    bool m_preenchendo = false;
    bool m_desdobramentoNoCaixa = false;   // confusadesdobramentocxbalcao
    bool m_promocaoPodeTrocar = false;     // confalterarcobplpgpedidopromocaocxbalcao
    int m_paginaAnterior = 0;
};
