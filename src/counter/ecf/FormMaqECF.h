#pragma once
// "Manutenção de Impressoras ECF": the fiscal printers of each company (model, manufacturer's
// serial number, cash desk) on the declared register window.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormMaqECF;
inline TFormMaqECF *FormMaqECF = nullptr;

TDefinicaoCadastro DefinicaoMaqECF();

class TFormMaqECF : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormMaqECF(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormMaqECF> m_instancia{FormMaqECF, this};
};
