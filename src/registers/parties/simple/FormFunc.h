#pragma once
// "Manutenção de Funções": the job functions of employees, each with its occupation code (CBO).
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormFunc : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormFunc(QWidget *pai = nullptr);
};
