#pragma once
// "Manutenção de Campanhas": the sales campaigns, stamped with when and by whom they were created.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormCamp : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormCamp(QWidget *pai = nullptr);
};
