#pragma once
// "RELAÇÃO DE CONTRATO VERBA" (menu key formrelcontratoverba): the contract listing of the
// report viewer ("zb_contrato_verba") by period, supplier, status and order, in the chosen
// format.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "framework/output/RelatorioJasper.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFormRelContratoVerba;
inline TFormRelContratoVerba *FormRelContratoVerba = nullptr;

class TFormRelContratoVerba : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelContratoVerba(QWidget *pai = nullptr);

    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QLineEdit *EditForn = nullptr, *EditFornDes = nullptr;
    QToolButton *bbForn = nullptr;
    QButtonGroup *RGEx = nullptr;       // "Ativos", "Inativos", "Todos"
    QComboBox *cbOrdem = nullptr;       // "Data", "Tipo", "Fornecedor"
    QButtonGroup *rgFormato = nullptr;  // "Visualização", "PDF", "Excel(XLS)"
    QPushButton *bbImprimir = nullptr;

    // The report request as "&Imprimir" sends it.
    TRelatorioVisualizador Relatorio() const;
    void bbImprimirClick();

private:
    TInstanciaJanela<TFormRelContratoVerba> m_instancia{FormRelContratoVerba, this};
};
