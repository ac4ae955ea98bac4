#pragma once
// "Manutenção de Proteções ao Crédito": the credit-protection bodies that customers are registered with.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormPCred : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormPCred(QWidget *pai = nullptr);
};
