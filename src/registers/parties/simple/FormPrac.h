#pragma once
// "Manutenção de Praças": the squares (market towns) that group localities.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormPrac : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormPrac(QWidget *pai = nullptr);
};
