#pragma once
// "Extrato de Movimentação de Caixa": the cash book of one, several or all boxes in a period
// with opening, running and closing balances, the summaries by account, group, cost centre
// and box, and the bank-statement lines of a bank box. Marked movements are verified as
// reconciled (or taken back) and exported. The SQL lives in ExtratoCaixa.
#include "finance/cash/ConciliacaoCaixa.h"
#include "finance/cash/ExtratoCaixa.h"
#include "finance/cash/ListaSelecao.h"
#include "framework/forms/FormBase.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class TFonteDados;

class TFrmExtrMovCx : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmExtrMovCx(QWidget *pai = nullptr);

    QComboBox *ComboData;
    QDateEdit *Dti, *Dtf;
    QLineEdit *EditCxCod, *EditCxDes, *Editpar, *EditparDes, *EditConta, *EditContaDes, *EditDocnum, *Edit1, *Edit3;
    // tab "Filtros": charge types, companies and cost centres (several may be chosen)
    QLineEdit *EditTcCod, *EditTcDes, *EditEmpCod, *EditEmpDes, *EditCCCod, *EditCCDes;
    QComboBox *ComboBoxTipoCob;   // "Natureza", hidden: only the second print layout takes it
    QTabWidget *PageFiltros;
    // "Movimentos Verificados": 0 "Todos", 1 "Conciliados", 2 "Não Conciliados" (in memory)
    QGroupBox *RgVerificado;
    QButtonGroup *GrupoVerificado;
    QPushButton *bbSelecionar, *bbConciliar, *bbImprimir, *bbResumo, *bbExportar, *bbSair;
    QComboBox *ComboLayout;   // "Layout - 1" / "Layout - 2" of the prints
    QLabel *lbSaldoInicial, *lbSaldoFinal, *lbEntradas, *lbSaidas, *lbDiferenca, *lbRegistros, *lbSelecionados;
    QTabWidget *Abas;
    QTableView *DBGridCXMV, *DBGridContas, *DBGridGrupo, *DBGridCentroCusto, *DBGridCaixa, *DBGridOfx, *DBGrid1;
    QGroupBox *GrupoOfx;
    QProgressBar *ProgressBar1;   // while every row is marked or unmarked
    TListaSelecao QCxmv;
    TDataSet QConta, QGrupoConta, QCentroCusto, QCaixa, QCxmvOfx;
    TDataSet QCxmvOfxDet;   // the single statement lines of the current day's type
    TDataSet QCxmvRell;     // the export, its own columns

    // The filters as typed (the box edit: one code, or "VÁRIOS" with the codes in its
    // description).
    TFiltrosExtrato Filtros() const;
    void Selecionar();
    void MarcarLinha();
    void MarcarTodas();
    // The verified filter: the list shows every, the reconciled or the not reconciled rows;
    // the reconcile button's caption follows and the totals are recounted over what is shown.
    void DefinirVerificado(int indice);
    int Verificado() const;
    // The marked movements of the list.
    QList<TMovimentoMarcado> Marcados();
    // Verifies the marked movements, or takes the verification back when all are verified;
    // movements of one bank box that works with statements go to the statement-line
    // reconciliation (TFormExtOFX) instead.
    void Conciliar();
    // "&Imprimir" / "&Resumo": the list read again, then the report of the chosen layout.
    void Imprimir(bool resumo);
    // "Exportar Mov": the listed movements with the export's own columns.
    void Exportar();

private:
    void AtualizarSelecao();
    void AplicarVerificado();
    void AbrirDetalheOfx();
    bool m_titulo = false;
};
