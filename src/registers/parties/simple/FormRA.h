#pragma once
// "Manutenção de Ramos de Atividades": the activity branches of customers.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormRA : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormRA(QWidget *pai = nullptr);
};
