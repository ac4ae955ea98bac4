#pragma once
// The two category registers of the commission tables, on the declared register window:
// "Manutenção de Categorias de R.C.A" (cr, menu key formcr), the sales-staff categories a
// representative belongs to, and "Manutenção de Categorias de Comissões dos Produtos" (ce,
// menu key formce), a product's commission category per company (est.estcecod). A category
// that a representative, a product of the company or a commission line uses is never deleted.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormCR;
class TFormCE;
inline TFormCR *FormCR = nullptr;
inline TFormCE *FormCE = nullptr;

TDefinicaoCadastro DefinicaoCR();
TDefinicaoCadastro DefinicaoCE();

class TFormCR : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormCR(QWidget *pai = nullptr);

private:
    TInstanciaJanela<TFormCR> m_instancia{FormCR, this};
};

class TFormCE : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormCE(QWidget *pai = nullptr);
    void tbExcluirClick() override;

private:
    TInstanciaJanela<TFormCE> m_instancia{FormCE, this};
};
