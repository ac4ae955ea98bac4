#pragma once
// "Manutenção de Centro de Custos": the cost-centre tree within the company's maximum level.
// A centre's superior must sit below that level and not be the centre itself; the level is
// computed on save; a code is unique among all centres (two users saving the same new code at
// once: one saves, the other is told); a centre in use or with a child is never deleted.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFrmCentro_Custo;
inline TFrmCentro_Custo *FrmCentro_Custo = nullptr;

TDefinicaoCadastro DefinicaoCentrosCusto(int nivelMaximo);
// Why the centre may not be deleted ("" when it may): its uses and its first child, by name.
QString RecusaExclusaoCentroCusto(const QVariant &centro);

class ModeloCentroCusto : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;
    void AntesGravar(TDataSet &ds) override;
    void AntesExcluir(TDataSet &ds) override;
};

class TFrmCentro_Custo : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFrmCentro_Custo(QWidget *pai = nullptr);
    void tbGravarClick() override;
    void tbExcluirClick() override;
    // "&Listar": levels 0, 1 and 2, each centre under its superior, in the print preview.
    void tbListagemClick() override;

protected:
    void atualizarControles() override;

private:
    TInstanciaJanela<TFrmCentro_Custo> m_instancia{FrmCentro_Custo, this};
};
