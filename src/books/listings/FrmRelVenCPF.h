#pragma once
// "Vendas X CNPJ/CPF" (menu key frmrelvencpf): the logged company's sales to consumers of a
// period ("Qualquer Data": any day), of every consumer or of the CPF typed (its customer's name
// beside it; a blank or the button opens the customer list), printed in the preview as
// "Analítico" (every item with its debit and the credit of the product's latest entry) or
// "Sintético" (one line per invoice; also when nothing is chosen). The window writes nothing.
#include "books/listings/RelatorioVendasCPF.h"
#include "framework/forms/FormBase.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TFrmRelVenCPF : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelVenCPF(QWidget *pai = nullptr);

    void BitBtn2Click();
    void FormCreate(QObject *sender) override;
    // The filter and the header as typed.
    TFiltroVendasCPF filtro() const;
    TCabecalhoVendasCPF cabecalho() const;

    QDateEdit *DtmI, *DtmF;
    QCheckBox *CheckQqData;
    QLineEdit *EditCPF, *EditCPRDes;
    QToolButton *bbCPF;
    QRadioButton *RadioAnalitico, *RadioSintetico;
    QPushButton *BitBtn2;
};
