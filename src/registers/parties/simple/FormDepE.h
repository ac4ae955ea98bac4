#pragma once
// "Manutenção de Departamentos de Empresas": the departments of the company, where its sections are.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormDepE : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormDepE(QWidget *pai = nullptr);
};
