#pragma once
// "Manutenção de Rotas": the delivery routes localities lie on.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormRota : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormRota(QWidget *pai = nullptr);
};
