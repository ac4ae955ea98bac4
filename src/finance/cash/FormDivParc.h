#pragma once
// "Dividir Parcelas": the modal dialog of the title windows that asks how a new title is
// divided: charge type, first due date, interval and whether the instalments fall on the same
// day of each month. It cannot close without a charge type and an interval of 1 to 31 days.
#include "finance/titles/AberturaJanelasFinanceiro.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFormDivParc;
inline TFormDivParc *FormDivParc = nullptr;

class TFormDivParc : public QDialog {
    Q_OBJECT
public:
    explicit TFormDivParc(QWidget *pai = nullptr);

    QLineEdit *EditTCCod, *EditTCDes, *EditDias;
    QDateEdit *DtVenc;
    QCheckBox *CheckMesmodia;
    QPushButton *bbOk;
    QToolButton *bbTC;

    TDivisaoParcelas Respostas() const;

    void done(int resultado) override;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
};

// The dialog shown modally, its answers read and the dialog released (the title windows' opener).
TDivisaoParcelas MostrarFormDivParc(QWidget *pai);
