#pragma once
// "Manutenção de Ítens de Custo": the production cost items (labour, energy, packaging ...)
// that compositions carry, on the declared register window. A cost item that a composition
// uses is never deleted.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormICustoPro;
inline TFormICustoPro *FormICustoPro = nullptr;

TDefinicaoCadastro DefinicaoICustoPro();

class TFormICustoPro : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormICustoPro(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormICustoPro> m_instancia{FormICustoPro, this};
};
