#pragma once
// "Serviço de Portaria": the kinds of service done with a vehicle, with their standard value
// (servicoportaria), that gatehouse occurrences name. A service that occurrences use cannot
// be deleted: the database refuses it.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormServicoDePortaria;
inline TFormServicoDePortaria *FormServicoDePortaria = nullptr;

TDefinicaoCadastro DefinicaoServicoDePortaria();

class TFormServicoDePortaria : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormServicoDePortaria(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormServicoDePortaria> m_instancia{FormServicoDePortaria, this};
};
