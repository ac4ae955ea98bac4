#pragma once
// The service channels of the support desk, with the period they are linked and whether they are active.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormCanal_Atendimento : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormCanal_Atendimento(QWidget *pai = nullptr);
};
