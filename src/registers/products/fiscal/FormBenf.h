#pragma once
// "Manutenção de Benefícios Tributários do Produto": the benefit codes printed on NF-e items,
// with their validity. Tax groups, customers and product rules name them; a benefit a customer
// or a product rule names stays.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormBenf : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormBenf(QWidget *pai = nullptr);
};
