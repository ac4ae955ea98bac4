#pragma once
// "Impressão de Cartas de Prorrogações de Vencimentos" (key "formecartapr"): the company's
// purchase invoices with prorogated days launched in the period (all, or those of the numbers
// of a formula); "&Imprimir" writes one letter per invoice (TextoCartasProrrogacao) to the
// printer chosen, once per copy, or to "CartaProrrogacao.txt" on the desktop.
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

#include <QDateTime>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

class TFormECartaPr;
inline TFormECartaPr *FormECartaPr = nullptr;

class TFormECartaPr : public TFormBase {
    Q_OBJECT
public:
    explicit TFormECartaPr(QWidget *pai = nullptr);
    // The list; false (and an empty list) when a check failed.
    bool Selecionar();
    void Imprimir();
    // The letters of the listed invoices, in list order.
    QByteArray TextoCartas();

    QDateEdit *DtIni, *DtFim;
    QComboBox *RGImprimir;   // "Todas as Cartas", "Cartas pertencentes a Notas Fiscais de números :"
    QLineEdit *EditFormula;
    QPushButton *tbImprimir, *tbSair;
    QTableView *DBGrid1;
    TDataSet QueryProrr;
    QDateTime DataCarta;

private:
    TInstanciaJanela<TFormECartaPr> m_instancia{FormECartaPr, this};
};
