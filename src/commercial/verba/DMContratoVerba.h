#pragma once
// Data module of the verba contracts (contratoverba, codes from
// contratoverba_contratoverbacod_seq): a new contract is the current company's, active, its
// three dates today.
#include "framework/data/DataModuleCadastro.h"

class TDMContratoVerba : public TDataModuleCadastro {
public:
    explicit TDMContratoVerba(QObject *dono);
    TDataSet &QContratoVerba = Q;
    TFonteDados &DsContratoVerba = Ds;

protected:
    void QNewRecord(TDataSet &ds) override;
    void QBeforePost(TDataSet &ds) override;
};
