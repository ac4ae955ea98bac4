#pragma once
// "Manutenção de Caixas/Bancos" and "Manutenção de Bancos": the cash boxes of the company (tills,
// bank accounts, transitional accounts) and the banks. A bank box needs its bank, agency and
// account; the last cheque is six digits; a new box starts closed up to the day before, its
// first closing written in the save's own transaction; a box with movements is never deleted.
// A bank code is typed once; banks are not deleted here.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

#include <functional>

class TFormCx;
inline TFormCx *FormCx = nullptr;
class TFormBan;
inline TFormBan *FormBan = nullptr;

TDefinicaoCadastro DefinicaoCaixas();
TDefinicaoCadastro DefinicaoBancos();

class ModeloCx : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;
    // The last cheque as typed (an integer column loses the leading zero).
    std::function<QString()> TextoCheque;

    void AoNovoRegistro(TDataSet &ds) override;
    void AntesGravar(TDataSet &ds) override;
};

class ModeloBan : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;
    void AntesGravar(TDataSet &ds) override;   // "Código do Banco já cadastrado."
};

class TFormCx : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormCx(QWidget *pai = nullptr);
    // The save and the first closing of a new box commit together or not at all.
    void tbGravarClick() override;

private:
    TInstanciaJanela<TFormCx> m_instancia{FormCx, this};
};

class TFormBan : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormBan(QWidget *pai = nullptr);
    void tbExcluirClick() override {}   // banks are not deleted here

private:
    TInstanciaJanela<TFormBan> m_instancia{FormBan, this};
};
