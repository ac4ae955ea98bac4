#pragma once
// "Manutenção de Tipos de Cobrança": the charge types with the flags that steer settlement,
// cash posting and cancellation, the card fee, the classification, and the bank-slip
// configuration the charge type uses in the current company (a tbe row per company). A charge
// type that bonuses or instalments use cannot be deleted.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

#include <functional>

class QLineEdit;
class QToolButton;

class TFormTC;
inline TFormTC *FormTC = nullptr;

TDefinicaoCadastro DefinicaoTiposCobranca();

// The charge type's own rules: the card fee when the instalment uses it, and the bank-slip
// link of the current company written once the charge type is saved.
class ModeloTC : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;
    // The bank-slip code typed in the window (0 or less: none).
    std::function<int()> CodigoBoleto;
    // The link was written (the window shows it again).
    std::function<void()> BoletoGravado;

    void AoNovoRegistro(TDataSet &ds) override;
    void AntesGravar(TDataSet &ds) override;
    void AposGravar(TDataSet &ds) override;

private:
    int m_boleto = 0;
};

// The bank-slip link of a charge type in a company: none (<= 0) removes it, else it is kept in
// one row. Returns the code stored (0 when none).
int GravarBoletoTipoCobranca(int empresa, int tipoCobranca, int boleto);
// The bank-slip configuration of the charge type in the company (0 when none).
int BoletoTipoCobranca(int empresa, int tipoCobranca);

class TFormTC : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormTC(QWidget *pai = nullptr);

    QLineEdit *EditBolCod = nullptr;
    QToolButton *bbBol = nullptr;
    QLineEdit *EditBolDes = nullptr;
    ModeloTC *Modelo = nullptr;

protected:
    void atualizarControles() override;

private:
    TInstanciaJanela<TFormTC> m_instancia{FormTC, this};
};
