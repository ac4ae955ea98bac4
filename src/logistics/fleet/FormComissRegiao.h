#pragma once
// "Manutenção de Região de Frota": bands of distance in km. The last km may not lie below the
// first (equal values pass); a region that a trip commission uses cannot be deleted.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormComissRegiao;
inline TFormComissRegiao *FormComissRegiao = nullptr;

TDefinicaoCadastro DefinicaoRegiaoFrota();

// The band rule of a region, checked before it is saved.
class ModeloComissRegiao : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;
    void AntesGravar(TDataSet &ds) override;   // "O Quilômetro inicial deve ser menor que o final" on "De"
};

class TFormComissRegiao : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormComissRegiao(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormComissRegiao> m_instancia{FormComissRegiao, this};
};
