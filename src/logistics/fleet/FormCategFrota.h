#pragma once
// "Manutenção de Categorias de Frota": the kinds of vehicle with their capacity. A category
// that a trip commission uses cannot be deleted (one used only by vehicles can).
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormCategFrota;
inline TFormCategFrota *FormCategFrota = nullptr;

TDefinicaoCadastro DefinicaoCategoriaFrota();

class TFormCategFrota : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormCategFrota(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormCategFrota> m_instancia{FormCategFrota, this};
};
