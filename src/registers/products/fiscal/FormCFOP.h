#pragma once
// "Manutenção de C.F.O.P.s - Códigos Fiscais de Operações": the CFOPs with their nature,
// origin, return CFOP and description. A code is typed, and may be changed, but never to one
// in use; a CFOP named by a tax group, an operation or as another CFOP's return CFOP stays.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormCFOP : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormCFOP(QWidget *pai = nullptr);

protected:
    void atualizarControles() override;

private:
    void ajustarListaDevolucao();
};
