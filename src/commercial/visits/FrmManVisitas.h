#pragma once
// "Manutenção de visitas": a supervisor filters customers and their visits ("Filtro"), reads
// the visits with their counters and opens one in the visit view ("Visitas"), and schedules a
// visit for every checked customer, moving a customer's open visit instead of adding a second
// one ("Lançamento de Visitas"). The scheduling is one transaction: all checked customers or
// none, and the panel and the grid come back in every outcome.
#include "commercial/visits/FiltroVisitas.h"
#include "commercial/visits/TotaisVisitas.h"
#include "framework/forms/FormBase.h"

#include <QList>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TPainelFiltroVisitas;

class TFrmManVisitas : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmManVisitas(QWidget *pai = nullptr);

    // "Selecionar": both lists, then the "Visitas" tab.
    void tbselecionarClick();
    void SelecionarVisitas();
    void SelecionarClientes();
    // "Incluir/Reagendar Visita" for the checked customers. True when written.
    bool sbIncluirVisitaClick();
    // The visit of the current row in the visit view, mode "G".
    void Visualizar();

    TTotaisVisitas Totais() const { return m_totais; }

    QTabWidget *PageControl1 = nullptr;
    TPainelFiltroVisitas *Filtro = nullptr;
    QTableWidget *DBGridVisitas = nullptr;
    QPlainTextEdit *MemoObs = nullptr;
    QList<QLineEdit *> EditsTotais;
    QTableWidget *DBGridCli = nullptr;
    QWidget *PanelLancamento = nullptr;
    QDateTimeEdit *DtVisita = nullptr;
    QComboBox *ComboNat = nullptr;
    QPlainTextEdit *MemoObsVi = nullptr;
    QPushButton *sbIncluirVisita = nullptr;
    QToolButton *tbselecionar = nullptr;

    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void carregarClientes();
    void clienteTituloClicado(int coluna);
    TFiltroSQL m_sqlClientes;
    TTotaisVisitas m_totais;
};
