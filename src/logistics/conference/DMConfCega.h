#pragma once
// The data module of the blind conference entry: the conference header (QConfCega, one row of
// confcega by code) and its counted items (QCCI, with the product's description and the
// packaging's description and barcode for display), and the company's conference kind and
// item mode, read once when the module is made.
#include "framework/data/DataModuleCadastro.h"
#include "logistics/conference/LancamentoConfCega.h"

class TDMConfCega : public TDataModuleCadastro {
public:
    explicit TDMConfCega(QObject *dono);

    TDataSet &QConfCega = Q;
    TFonteDados &DsConfCega = Ds;
    TDataSet QCCI;
    TFonteDados DsCCI{&QCCI};

    int TipoConfCega = 0;   // 0 by order, 1 by loading
    int ModoProduto = 0;    // 0 typed, 1 accumulated
    bool PorCarregamento() const { return TipoConfCega == 1; }
    bool AcumulaQuantidade() const { return ModoProduto == 1; }

    // The header of that code (nothing current for 0) and its items.
    void AbrirConferencia(int cccod);
    void ReabrirItens();
    // The current header as the entry services take it.
    TConfCegaAtual Conferencia() const;

protected:
    void QAfterScroll(TDataSet &ds) override;   // the items follow the header
};
