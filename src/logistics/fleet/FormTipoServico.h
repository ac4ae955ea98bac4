#pragma once
// "Manutenção de Tipos de Serviços": the kinds of fleet service (tipo_servico). A type used by
// services cannot be deleted: the database refuses it.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormTipoServico;
inline TFormTipoServico *FormTipoServico = nullptr;

TDefinicaoCadastro DefinicaoTipoServico();

class TFormTipoServico : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormTipoServico(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormTipoServico> m_instancia{FormTipoServico, this};
};
