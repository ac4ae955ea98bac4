#pragma once
// "Base Relatório": the base of the report windows that show a report-server result inside
// themselves. Page "Filtros" holds the output format ("Visualizar(HTML)", "PDF", "Excel(XLS)")
// and the derived window's filters (Panel2); "&Gerar" goes to page "Resultado", where the
// progress shows while the server works and the result replaces it. The address line is shown
// to the built-in user "zorvane" only. A derived window's "&Gerar" calls the base one and then
// Exibir with its request. A server that fails or does not answer in time gives a message and
// brings the filters back, as they were.
#include "framework/forms/FormBase.h"
#include "framework/output/RelatorioJasper.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TVisualizadorResultado;

class TFormBaseRelJasper : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaseRelJasper(QWidget *pai = nullptr);

    // 1 pdf, 2 xls, 3 html (the report server's format codes).
    int FormatoSelecionado() const;
    // Goes to "Resultado".
    virtual void tbGerarClick();
    // Asks the server for the request in the chosen format and shows the answer.
    void Exibir(const TRelatorioJasper &relatorio);
    // The download's progress: the bar and the percentage ("0%" while the total is unknown).
    void ProgressoDownload(qint64 recebido, qint64 total);
    // Whether a request is waiting for the server.
    bool Gerando() const { return m_gerando; }

    QPushButton *tbGerar, *tbSair;
    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2, *Panel2, *PanelInfo;
    QGroupBox *rgFormato, *gbEndereco;
    QRadioButton *rbHTML, *rbPDF, *rbXLS;
    QLineEdit *EditEndereco;
    QLabel *LabelInfo, *lbPerc;
    QProgressBar *ProgressBar1;
    TVisualizadorResultado *WebBrowser1;
    int tempoLimiteMs = 120000;

private:
    void navegando(bool sim);
    bool m_gerando = false;
};
