#pragma once
// "Busca": finds receivable titles for the receivables register (TFormBuscaTitulos on the
// receivable side); "Cobrança" takes one charge type or several separated by commas.
#include "finance/titles/receivables/FormBuscaTitulos.h"

class TFormCRecebBusca;
inline TFormCRecebBusca *FormCRecebBusca = nullptr;

class TFormCRecebBusca : public TFormBuscaTitulos {
    Q_OBJECT
public:
    explicit TFormCRecebBusca(QWidget *pai = nullptr);
    ~TFormCRecebBusca() override;
};
