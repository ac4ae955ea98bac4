#pragma once
// "Manutenção de CEST": the CEST codes products name (pro.procest). The number is typed and
// no two records share one, on a new record or when a number is edited.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormCEST : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormCEST(QWidget *pai = nullptr);
};
