#pragma once
// "Representante de Fornecedor": parties in the role of a supplier's representative (rep).
// The document is optional here.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/people/FormPapel.h"

class TFormRep;
inline TFormRep *FormRep = nullptr;

TDefinicaoPapel DefinicaoRepresentante();

class TFormRep : public TFormPapel {
    Q_OBJECT
public:
    explicit TFormRep(QWidget *pai = nullptr) : TFormPapel(DefinicaoRepresentante(), pai) {}

private:
    TInstanciaJanela<TFormRep> m_instancia{FormRep, this};
};
