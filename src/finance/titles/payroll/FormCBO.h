#pragma once
// "Manutenção de C.B.O.s - Códigos Brasileiros de Ocupações": the official occupation codes,
// typed by the user, to which the employee functions refer.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormCBO : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormCBO(QWidget *pai = nullptr);
};
