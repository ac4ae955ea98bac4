#pragma once
// "Estorno de Fechamento de Caixa": reopens a cash box from a day (TEstornoFechamentoCaixa).
#include "framework/forms/FormBase.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFormEstFechCX : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstFechCX(QWidget *pai = nullptr);

    QDateEdit *DTFech;
    QLineEdit *EditCaixa, *EditCaixaDes, *EditBanco, *EditAgencia, *EditConta, *EditSigla;
    QToolButton *bbCaixa;   // the list of the company's boxes
    QPushButton *tbGerar, *tbSair;

    // "&Estornar": the checks, the confirmation, the reversal and its notice.
    void Estornar();
};
