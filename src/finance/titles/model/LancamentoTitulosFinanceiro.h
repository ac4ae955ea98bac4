#pragma once
// Finance's side of the title posting that invoicing and the CT-e call: a title with its
// instalments through TDMCprCprpg (every check of a typed title applies), cancelled through
// TDMCPR::CancelarConta.
#include "framework/business/LancamentoTitulos.h"

class TLancamentoTitulosFinanceiro : public ILancamentoTitulos {
public:
    int LancarTitulo(const TTituloLancamento &titulo) override;
    void CancelarTitulo(int titulo, int empresa) override;
};

// The program's one instance (wired at start-up).
ILancamentoTitulos *LancamentoTitulosFinanceiro();
