#pragma once
// "Imprimir Boletos" (key "formimprbol"): the company's bank slips of a loading, customer,
// charge type, invoice, value or period (SelecaoBoletos), every row marked; "&Imprimir" checks
// the loading, asks for the printer and prints bank by bank (ImprimirBoletosBancos: one prompt
// per bank, "Boleto.txt" for the file); "&Listagem" draws the page "ListBol".
#include "finance/cash/FormSelecaoCobranca.h"
#include "finance/cash/SelecaoBoletos.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class TFormImprBol;
inline TFormImprBol *FormImprBol = nullptr;

class TFormImprBol : public TFormSelecaoCobranca {
    Q_OBJECT
public:
    explicit TFormImprBol(QWidget *pai = nullptr);
    // F1 and "A&juda" open the help of the bank slips
    int topicoAjudaJanela() const override { return 86; }
    TFiltrosBoletos Filtros() const;
    void Selecionar();
    void Imprimir();
    void Listagem();

    QLineEdit *EditCar, *Edit1, *Edit2, *Edit3, *Edit4, *EditNf, *EditValor, *EditTCCod, *EditTCDes, *EditCli, *EditCliDes;
    QComboBox *RGEfet, *CBDataAb;
    QDateEdit *Dti, *Dtf;
    QCheckBox *CheckQData;
    QPushButton *tbListagem;
    QList<QPair<int, QString>> Bancos;

private:
    bool m_selecionado = false;
    TInstanciaJanela<TFormImprBol> m_instancia{FormImprBol, this};
};
