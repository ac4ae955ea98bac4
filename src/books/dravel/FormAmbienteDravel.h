#pragma once
// "Ambiente Dravel": what the company sends to the Dravel accounting system. The toolbar's
// "&Gerar" writes the fiscal file of the first tab's period (the CFOP check first); the
// "Exportação" tab writes the accounting-entries file of its period and company, listing the
// parties without accounts first; the "Relatórios" tab asks the report viewer for the cash
// statement. The seven settings shared with the electronic fiscal book window are read when
// the window opens and written when it goes.
#include "books/lfpd/AbasLivroEletronico.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

class TFormAmbienteDravel;
inline TFormAmbienteDravel *FormAmbienteDravel = nullptr;

class TFormAmbienteDravel : public TFormBase, public TAbasLivroEletronico {
    Q_OBJECT
public:
    explicit TFormAmbienteDravel(QWidget *pai = nullptr);
    ~TFormAmbienteDravel() override;

    QLabel *PanelTitulo;
    QToolButton *tbGerar, *tbAjuda, *tbSair;
    QTabWidget *PageControl;
    // "Livro Eletrônico": the shared controls, and the operation types taken
    QCheckBox *cbVendas, *cbCompras, *cbOutrasEntradas, *cbOutrasSaidas;
    // "Exportação"
    QRadioButton *rbCentroCusto;
    QDateEdit *DtExpDe, *DtExpAte;
    QLineEdit *EditEmpresa, *EditEmpresaDes, *EditCaixa, *EditCaixaDes;
    QToolButton *bbEmpresa, *bbCaixa;
    QPushButton *bbGerar;
    QPlainTextEdit *MemoValidacao;
    QProgressBar *ProgressBar;
    // "Relatórios", page "Conta"
    QDateEdit *DtRelDe, *DtRelAte;
    QRadioButton *rbVisualizacao, *rbPDF, *rbXLS;
    QPushButton *bbImprimir;

    // The nature filter the combo stands for: "", " and opnfnat = 'E' ", " and opnfnat = 'S' ".
    QString FiltroNaturezaOperacao() const;

    void tbGerarClick();
    void bbGerarClick();
    void bbImprimirClick();
    // The two code lookups' SELECTs: the company (emp) and the cash box (cx).
    void ObterSQLLookupAmbiente(QWidget *sender, int tipo, QString &sql) const;

private:
    // The folder of "Local do Arquivo" exists; otherwise "Local Inexistente." with the folder.
    bool pastaExiste() const;
    void gerarArquivoFiscal();
    TInstanciaJanela<TFormAmbienteDravel> m_instancia{FormAmbienteDravel, this};
};
