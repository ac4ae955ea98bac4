#pragma once
// The data module of the stock adjustments: the header (QAjusteEst, one ajusteest row by code
// and company) and its items (QAjusteEstI, the ajusteesti rows of the header, reopened whenever
// the header row changes), both with cached updates. Each item row shows, calculated from the
// product, its packaging and the company's stock row, the description, reference, barcode,
// "Qtde. Est." (stock ÷ multiplier) and "Qtde. Est. Disp." (available ÷ multiplier). An item
// row is refused before it is stored when a required field is empty, the quantity is not above
// 0 or the stock after it would fall below the committed stock. Adjustments are only inserted.
#include "framework/data/DataModuleCadastro.h"

class TDMAjusteEst : public TDataModuleCadastro {
public:
    explicit TDMAjusteEst(QObject *dono);

    TDataSet &QAjusteEst = Q;
    TFonteDados &DsAjusteEst = Ds;
    TDataSet QAjusteEstI;
    TFonteDados DsAjusteEstI{&QAjusteEstI};

    // The items of the current header (none for a new one).
    void AbrirItens();
    // The header's company: its own once saved, the logged company while new.
    int EmpresaAjuste() const;
    // While set, a header row change leaves the items as they are (a save in progress keeps
    // the rows the user typed).
    bool ManterItens = false;

protected:
    void QNewRecord(TDataSet &ds) override;
    void QBeforePost(TDataSet &ds) override;
    void QAfterScroll(TDataSet &ds) override;

private:
    void calcularItem(TDataSet &ds);
    void validarItem(TDataSet &ds);
};
