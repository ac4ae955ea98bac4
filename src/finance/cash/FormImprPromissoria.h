#pragma once
// "Imprimir Promissórias" (key "formimprpromissoria"): the company's open receivable
// instalments ("Não Efetivados") or the documents that settled them ("Efetivados"); the marked
// rows print in layout 0 as text (ImprimirPromissorias, "Promissoria.txt" for the file) or, in
// "Layout Jato-Tinta", as the report zb_promissoria with P_CODIGO "0,<code>,...".
#include "finance/cash/FormSelecaoCobranca.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class TFormImprPromissoria;
inline TFormImprPromissoria *FormImprPromissoria = nullptr;

class TFormImprPromissoria : public TFormSelecaoCobranca {
    Q_OBJECT
public:
    explicit TFormImprPromissoria(QWidget *pai = nullptr);
    // F1 and "A&juda" open the help of the promissory notes
    int topicoAjudaJanela() const override { return 9; }
    void Selecionar();
    void Imprimir();
    void Exportar();   // "Exportar": the whole selection through ExportarDados, "Notas promissorias"

    QPushButton *tbExportar;
    QComboBox *ComboLay, *ComboData, *ComboBoxOrdem, *CBSit;
    QLineEdit *Editnfnum, *Editpar, *EditparDes, *EditTcCod, *EditTcDes, *EditCar;
    QDateEdit *Dti, *Dtf;
    QCheckBox *CheckQData;

protected:
    // Esc asks "Deseja realmente cancelar essa operação?"; yes closes.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    TInstanciaJanela<TFormImprPromissoria> m_instancia{FormImprPromissoria, this};
};

// The selection (values: the company twice, then the filters').
struct TFiltrosPromissorias {
    bool efetivados = true;
    bool qualquerData = false;
    int tipoData = 0;   // 0 emission, 1 due date
    QDate de, ate;
    int cliente = 0, carregamento = 0, cobranca = 0;
    QString notaFiscal;
    int ordem = 0;      // 0 invoice, 1 due date, 2 customer
};
TFiltroSQL SQLPromissorias(const TFiltrosPromissorias &f, int empresa);
