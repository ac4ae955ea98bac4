#pragma once
// "Consulta Ordem de Produção" (menu key formconsultaop): a read-only query over the company's
// production orders (ConsultaOP.h). The page "Filtros" takes status, period, code, produced
// item, raw material, employee and order; "&Selecionar" lists the orders on the page
// "Resultado" with their count in the status bar, and moving through an order and its produced
// items shows the item's raw materials, cost items and lots and the order's note.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TFormConsultaOP;
inline TFormConsultaOP *FormConsultaOP = nullptr;

class TFormConsultaOP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaOP(QWidget *pai = nullptr);

    QLabel *PainelTitulo = nullptr;
    QPushButton *ToolButton3 = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QTabWidget *PageControl1 = nullptr;   // "Filtros", "Resultado"
    QLineEdit *EditOPCod = nullptr;
    QLineEdit *EditFunCod = nullptr, *EditFunDes = nullptr, *EditMPCod = nullptr, *EditMPDes = nullptr, *EditOPICod = nullptr,
              *EditOPIDes = nullptr;
    QToolButton *bbFun = nullptr, *bbMP = nullptr, *bbOPI = nullptr;
    QComboBox *cbOrdem = nullptr, *cbTipoDt = nullptr;
    QCheckBox *cbCresc = nullptr, *CheckQData = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QListWidget *clbOPSta = nullptr;
    QTableWidget *DBGridOP = nullptr, *DBGridOPI = nullptr, *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGridNFILotes = nullptr;
    QTabWidget *PaginasDetalhe = nullptr;   // "Matéria-Prima", "Itens de Custo", "Observação ", "Lotes"
    QPlainTextEdit *MemoObs = nullptr;

    // "&Selecionar": false when a filter was refused (the message shown, nothing read).
    bool ToolButton3Click();
    // The order and the produced item the detail pages show (0: none).
    int ordemAtual() const;
    int itemAtual() const;
    // The lot rows shown for the current produced item.
    int lotesVisiveis() const;

    void FormShow(QObject *sender) override;

private:
    void MoverOP(int linha);
    void MoverOPI(int linha);
    void FiltrarLotes(int item);
    int m_ordem = 0;
    int m_item = 0;
    TInstanciaJanela<TFormConsultaOP> m_instancia{FormConsultaOP, this};
};
