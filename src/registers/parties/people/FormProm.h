#pragma once
// "Manutenção de Promotores": parties in the promoter role (prom), with their sales-staff
// category.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/people/FormPapel.h"

class TFormProm;
inline TFormProm *FormProm = nullptr;

TDefinicaoPapel DefinicaoPromotor();

class TFormProm : public TFormPapel {
    Q_OBJECT
public:
    explicit TFormProm(QWidget *pai = nullptr) : TFormPapel(DefinicaoPromotor(), pai) {}

private:
    TInstanciaJanela<TFormProm> m_instancia{FormProm, this};
};
