#pragma once
// "Fluxo de Caixa": the cash flow of the server's current month day by day and of its year
// month by month (TFluxoCaixa), painted by row kind, exported. Nothing is written.
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"

#include <QDate>
#include <QStringList>

class QTabWidget;
class QTableView;
class QPushButton;

class TFormFluxoCaixa : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFluxoCaixa(QWidget *pai = nullptr);

    QTabWidget *Abas;
    QTableView *DBGridDescricaoDias, *DBGridDias, *DBGridDescricaoMeses, *DBGridMeses;
    QPushButton *bbSel, *tbExportar, *bbSair;
    TDataSet QDiaria, QMensal;

    // "&Selecionar": both tables again.
    void Selecionar();
    // "&Exportar": the table of the open tab.
    void Exportar();
    QDate Hoje() const { return m_hoje; }

private:
    QDate m_hoje;
    QStringList m_tiposDiaria, m_tiposMensal;
};
