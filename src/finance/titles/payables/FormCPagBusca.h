#pragma once
// "Busca": finds payable titles for the payables register (TFormBuscaTitulos on the payable
// side, with its situation and account filters).
#include "finance/titles/receivables/FormBuscaTitulos.h"

class TFormCPagBusca;
inline TFormCPagBusca *FormCPagBusca = nullptr;

class TFormCPagBusca : public TFormBuscaTitulos {
    Q_OBJECT
public:
    explicit TFormCPagBusca(QWidget *pai = nullptr);
    ~TFormCPagBusca() override;
};
