#pragma once
// "Manutenção de Seções de Empresas": the sections of each company department, numbered from 1 within it.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormSecE : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormSecE(QWidget *pai = nullptr);
};
