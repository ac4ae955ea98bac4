#pragma once
// "Manutenção de Regionais": a region is headed by one supervisor (an employee whose job
// function is "SP") and is shown as "REGIONAL " followed by the supervisor's name.
#include "registers/parties/simple/FormCadastroSimples.h"

class QLineEdit;

class TFormReg : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormReg(QWidget *pai = nullptr);

    QLineEdit *EditRegDes = nullptr;   // the region's name

protected:
    QString descricaoExclusao() const override;
};
