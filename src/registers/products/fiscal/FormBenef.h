#pragma once
// "Manutenção de Benefícios Tributários": the pricing tax benefits given to customers, with
// their ICMS rate reductions. A benefit a customer or a taxation rule names stays.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormBenef : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormBenef(QWidget *pai = nullptr);
};
