#pragma once
// "Reltório Total de Vendas para CPF" (menu key formreltotalvencpf): the period and "&Imprimir",
// which prints in the preview the company's invoiced sales, approved orders and expected
// invoicing against the consumers' part of each. The window writes nothing.
#include "books/listings/TotalVendasCPF.h"
#include "framework/forms/FormBase.h"

class QDateEdit;
class QToolButton;

class TFormRelTotalVenCPF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelTotalVenCPF(QWidget *pai = nullptr);

    void BtnImprimirClick();
    void FormCreate(QObject *sender) override;

    QDateEdit *DtmI, *DtmF;
    QToolButton *BtnImprimir;
};
