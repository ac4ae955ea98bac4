#pragma once
// "Resumo de Títulos" page of the payables register (and, built with receber, of the
// receivables register): filters, the grid of ResumirTitulos, a bar chart of the open and
// paid totals and the footer line.
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QChartView;
struct TResumoContasPagar;

class TFrameFormCPRPagResumo : public QWidget {
    Q_OBJECT
public:
    explicit TFrameFormCPRPagResumo(QWidget *pai = nullptr, bool receber = false);

    QDateEdit *DtiResI, *DtiResF;
    QLineEdit *EditResParCod, *EditResParDes, *EditResParDesFan, *EditResCobCod, *EditResCobDes;
    QToolButton *bbResPar, *bbResCob;
    QComboBox *ComboResAgrupar;
    QPushButton *bbResSel, *BitBtn5;
    QTableWidget *DBGrid2;
    QChartView *DBChart1;
    QLabel *Label30;

    void Selecionar();

private:
    void MostrarGrafico(const TResumoContasPagar &r);
    bool m_receber;
};
