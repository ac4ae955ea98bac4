#pragma once
// "Manutenção de Área de Venda": the sales areas customers belong to.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormArea_Venda : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormArea_Venda(QWidget *pai = nullptr);
};
