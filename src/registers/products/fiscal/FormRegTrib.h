#pragma once
// "Regime de Tributação": the companies' tax regimes, with their kind, SPED classification
// and whether they take ICMS credit. A regime a company names stays.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormRegTrib : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormRegTrib(QWidget *pai = nullptr);
};
