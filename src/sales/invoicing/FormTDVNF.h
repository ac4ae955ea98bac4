#pragma once
// "Motivos de Devolução de Nota Fiscal": the reasons of customer returns on the declared
// register window. A reason a return invoice names is never deleted.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormTDVNF;
inline TFormTDVNF *FormTDVNF = nullptr;

TDefinicaoCadastro DefinicaoTDVNF();

class TFormTDVNF : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormTDVNF(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormTDVNF> m_instancia{FormTDVNF, this};
};
