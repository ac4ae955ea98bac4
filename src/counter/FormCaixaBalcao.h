#pragma once
#include <QDateTime>
// "Caixa Balcão": the counter cashier takes the orders the clerks handed to the cash desk,
// corrects customer, charge type, plan and operation, invoices them (double click) and
// settles the new invoice's instalments on the spot. The rules live in CaixaBalcao.h and in
// finance's settlement model; the window shows and asks.
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "framework/data/DataSet.h"
#include "counter/CaixaBalcao.h"
#include "counter/NotasSemContasCaixa.h"
#include "counter/ParcelasCaixaBalcao.h"
#include "counter/PesquisaFilaCaixa.h"

#include <QColor>
#include "framework/forms/FormBase.h"
#include <map>
#include <memory>
#include <utility>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class TCampo;
class TCriadorLookupGrid;
class TFonteDados;
class TModeloDataSet;

class TFormCaixaBalcao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCaixaBalcao(QWidget *pai = nullptr);
    ~TFormCaixaBalcao() override;

    // Columns of the queue grid; the four code columns are edited (by privilege), each
    // described into the column(s) after it.
    enum ColunaFila { ColEmpresa, ColCliente, ColNome, ColData, ColNumero, ColSubTotal, ColFrete, ColTotal, ColAtendido, ColCobranca, ColCob,
                      ColCobrancaDes, ColPlano, ColPlanoDes, ColCarregamento, ColStatus, ColOperacao, ColOperacaoDes, ColFantasia, ColVendedor,
                      ColLocalidade, ColCidade, ColUF, ColFuncionario, ColFuncionarioNome, ColunasFila };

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
    // "Notas com Contas": the open instalments by the tab's filters, none marked.
    void SelecionarDesdobramento();
    TFiltroParcelasCaixa FiltroParcelas() const;
    // Double click on an instalment, and the mark column's title (all, alternately).
    void MarcarParcelaAtual();
    void MarcarTodasParcelas();
    // "Notas sem Contas": the list by the filters, and its "&Gravar" (nothing recorded).
    void SelecionarNotasSemContas();
    void GravarNotasSemContas();
    // Double click on an invoice without titles, and the mark column's title (all, alternately).
    void MarcarNotaSemContas(int linha);
    void MarcarTodasNotasSemContas();
    int PedidoAtual() const;
    // Font colour of a queue row (the legend's colours; black otherwise).
    QColor CorLinhaFila(int linha) const;

    QLabel *PanelTitulo = nullptr;
    QPushButton *tbSelecionar = nullptr, *tbGravar = nullptr, *tbDevolver = nullptr, *tbSair = nullptr, *tbImprimir = nullptr;
    QTabWidget *PageControl = nullptr;
    QTableView *DBGridB = nullptr;                    // the queue, over QueryPV
    TCriadorLookupGrid *LookupFila = nullptr;         // code cells of the queue
    QTableWidget *DBGrid3 = nullptr;
    QPlainTextEdit *MemoObsCX = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditDev = nullptr, *EditDevDes = nullptr, *EditEmp = nullptr;
    QLineEdit *EditCarCod = nullptr, *EditRca = nullptr, *EditNota = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;   // "Período"
    QCheckBox *CheckQData = nullptr;                        // "Qualquer Data"
    QTabWidget *PageControlNotas = nullptr;   // "Notas com Contas", "Notas sem Contas"
    QTableWidget *DBGridNF = nullptr;
    QLabel *LabelTotaisNF = nullptr;
    QTableView *DBGridCPRPG = nullptr;
    QTableView *DBGridDoc = nullptr;
    QPushButton *bbInserirDoc = nullptr;
    TCriadorLookupGrid *LookupDocumentos = nullptr;   // code cells of the documents grid
    // the marked instalments, the documents with the debtor's credit, the differences
    QLabel *LabelTotais = nullptr, *LabelTotaisDoc = nullptr, *LabelDiferencas = nullptr;
    // "Parceiro padrão": the debtor's name of the current instalment
    QLineEdit *EditParceiroPadrao = nullptr;
    QLineEdit *EditDevFan = nullptr, *EditCarMotDes = nullptr, *EditRcaDes = nullptr;
    // the cashier's date and time, read from the server when the window is shown
    QDateTime DataHoraCaixa;
    // a filter code left: its names, or its list when it names nothing; a blank: the list
    bool DescreverFiltro(QLineEdit *codigo);
    bool ListarFiltro(QLineEdit *codigo);
    void MostrarParceiroPadrao();
    QDateEdit *DtEfet = nullptr;

    // The queue: the rows as the grid shows and edits them (in memory only; the changes reach
    // the order at the invoicing) and, row by row, the values the cashier's checks accepted.
    TDataSet QueryPV;
    std::vector<TPedidoCaixa> Fila;
    std::vector<TItemCaixa> Itens;   // of the current order
    TDesdobramentoEfetivacao Desdobramento;
    std::vector<TNotaSemContas> NotasSemContas;
    int NotaAtual = 0;               // the invoice being settled
    QString EspecieAtual;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    bool CelulaEmEdicao() const;
    bool ConfirmarSaidaDocumentos();
    void ConfigurarFila();
    void AplicarPermissoesColunas();
    void MostrarItens();
    void CodigoFilaAlterado(TCampo &campo, TCodigoFilaCaixa codigo);
    void MostrarCodigosFila(const TPedidoCaixa &p);
    void TeclaFila(QChar &tecla);
    bool TravaPromocao(int coluna);
    int LinhaFila() const;
    void TrocarPagina(int pagina);
    void AtualizarTotais();
    void ConfigurarDocumentos();
    void CelulaDocumentoAlterada(TCampo &campo);
    void MostrarTroco(bool visivel);
    void MostrarNotasSemContas();
    void HabilitarGravar();
    bool m_conferindo = false;
    bool m_conferindoFila = false;
    TFonteDados *m_fonteFila = nullptr;
    TModeloDataSet *m_modeloFila = nullptr;
    // items the cashier repriced, by order and company: they stay until the queue is read again
    std::map<std::pair<int, int>, std::vector<TItemCaixa>> m_itensRecalculados;
    bool m_marcaNotas = true;
    bool m_marcaParcelas = true;           // what the instalments' mark title does next              // what the mark column's title does next
    bool m_preenchendo = false;
    bool m_desdobramentoNoCaixa = false;   // confusadesdobramentocxbalcao
    bool m_promocaoPodeTrocar = false;     // confalterarcobplpgpedidopromocaocxbalcao
    int m_paginaAnterior = 0;
};
