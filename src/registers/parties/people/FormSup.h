#pragma once
// "Manutenção de Supervisores": parties in the supervisor role (supervisor), with their
// sales-staff category. The database keeps sup_parcod equal to the key supparcod.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/people/FormPapel.h"

class TFormSup;
inline TFormSup *FormSup = nullptr;

TDefinicaoPapel DefinicaoSupervisor();

class TFormSup : public TFormPapel {
    Q_OBJECT
public:
    explicit TFormSup(QWidget *pai = nullptr) : TFormPapel(DefinicaoSupervisor(), pai) {}

private:
    TInstanciaJanela<TFormSup> m_instancia{FormSup, this};
};
