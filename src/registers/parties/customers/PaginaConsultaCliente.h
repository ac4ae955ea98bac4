#pragma once
// The "Consulta" page of the customer window: its inner pages "Extrato Financeiro",
// "Histórico de Notas", "Histórico de Itens", "Histórico de Pedidos", "Pedidos Pendentes",
// "Estoque do Cliente" and "Mov. Crédito" over TDMConsultaCliente. Read-only: nothing here
// writes. The customer window creates it, appends it as its last page and calls
// AtualizarCliente whenever a customer becomes current (after a search too).
#include "registers/parties/customers/DMConsultaCliente.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

class TPaginaConsultaCliente : public QWidget {
    Q_OBJECT
public:
    // clienteEmEdicao: whether the customer is being inserted or changed (the stock marks
    // toggle only then).
    explicit TPaginaConsultaCliente(std::function<bool()> clienteEmEdicao, QWidget *pai = nullptr);

    TDMConsultaCliente *DM = nullptr;
    // The inner pages; further pages are added at its end.
    QTabWidget *PageControlConsulta = nullptr;

    // "Extrato Financeiro"
    QLineEdit *EditEmpExt = nullptr, *EditEmpExtDes = nullptr;
    QComboBox *ComboSituacaoExt = nullptr, *ComboOrdemExt = nullptr;
    QCheckBox *CheckAtraso = nullptr;
    QTableView *GridExt = nullptr;
    QLabel *LabelNumReg = nullptr, *LabelTotal = nullptr, *LabelJuros = nullptr, *LabelMulta = nullptr, *LabelTotalAtual = nullptr;
    QLabel *LabelMaiorCompra = nullptr, *LabelMaiorAtraso = nullptr, *LabelVencido = nullptr, *LabelTotalCompra = nullptr,
           *LabelNumCompra = nullptr, *LabelMediaCompra = nullptr, *LabelMediaTrimestral = nullptr, *LabelUltCompra = nullptr,
           *LabelPrimCompra = nullptr, *LabelPrazo = nullptr;
    // "Histórico de Notas", "Histórico de Itens", "Histórico de Pedidos", "Pedidos Pendentes"
    QLineEdit *EditEmpNF = nullptr, *EditEmpItens = nullptr, *EditEmpHistPV = nullptr, *EditEmpPVPend = nullptr;
    QTableView *GridNF = nullptr, *GridNFI = nullptr, *GridHistPvItem = nullptr, *GridHistPV = nullptr, *GridHistPVI = nullptr,
               *GridiPV = nullptr, *GridiPVI = nullptr;
    // "Estoque do Cliente"
    QTableView *GridEstCli = nullptr;
    // "Mov. Crédito"
    QDateEdit *DataIniCred = nullptr, *DataFimCred = nullptr;
    QCheckBox *CheckQualquerDataCred = nullptr;
    QComboBox *ComboTipoCred = nullptr;
    QLineEdit *EditFuncCred = nullptr, *EditFuncCredDes = nullptr;
    QPushButton *bbSelecionarCred = nullptr, *bbImprimirCred = nullptr, *bbExportarCred = nullptr;
    QLabel *LabelCreditoAtual = nullptr;
    QTableView *GridCliCred = nullptr;

    int Cliente() const { return m_cliente; }
    // The customer became current: the visibility rule, then every page reopened (the
    // statement with its indicators, invoices, items, orders, pending orders, stock).
    // A page whose company code is refused says so and stays closed; the others open.
    void AtualizarCliente(int cliente);
    // The statement with the page's filters, then the indicators.
    void AbrirExtrato();
    // "&Selecionar" and "Exportar" of "Mov. Crédito".
    void SelecionarMovimentosCredito();
    void ExportarMovimentosCredito();
    // The customer-stock title clicks and double click.
    void CliqueTituloEstoque(int coluna);
    void DuploCliqueEstoque();

private:
    QWidget *montarExtrato();
    QWidget *montarNotas();
    QWidget *montarItens();
    QWidget *montarPedidos(bool pendentes);
    QWidget *montarEstoque();
    QWidget *montarCredito();
    QLineEdit *criarEmpresa(QWidget *pai, const QString &nome, QLineEdit **descricao = nullptr);
    void mostrarTotais();
    void mostrarIndicadores();

    std::function<bool()> m_clienteEmEdicao;
    int m_cliente = 0;
};
