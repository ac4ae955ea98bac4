#pragma once
// "Balanço Gerencial": a read-only dashboard of the day in eight tabs over the window's own
// TDMBG; a tab's queries run again each time it becomes active.
#include "finance/cash/DMBG.h"
#include "framework/forms/FormBase.h"

class QChartView;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

class TFormBalanco_Gerencial : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBalanco_Gerencial(QWidget *pai = nullptr);

    QTabWidget *PageControl1;
    QLabel *lbData;
    QGroupBox *GrupoExtrato;
    QPushButton *bbSair;
    TDMBG DMBG;

    // The tab's queries, total panels and chart.
    void AtualizarAba(int aba);
    // The total panel of a tab ("Total: 1.234,56").
    QString TotalAba(int aba, int painel = 0) const;
    QChartView *GraficoAba(int aba) const;
    // How many slices (or bars) the tab's chart shows.
    int PontosGraficoAba(int aba) const;

private:
    void AtualizarExtrato();

    struct TAbaBG {
        QList<QTableView *> grades;
        QList<QLabel *> totais;
        QChartView *grafico = nullptr;
    };
    QList<TAbaBG> m_abas;
};
