#pragma once
// The reasons why an order, a loading or a cash movement was excluded.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormTmex : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormTmex(QWidget *pai = nullptr);
};
