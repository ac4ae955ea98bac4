#pragma once
// Data module of the payment-plan register (table plpg, keys from plpg_plpgcod_seq). The
// condition is stored sorted, and each change of it gives the number of instalments and
// the average term (the average stays editable).
#include "framework/data/DataModuleCadastro.h"

class TDMPlpg : public TDataModuleCadastro {
public:
    explicit TDMPlpg(QObject *dono);
    TDataSet &QPlpg = Q;
    TFonteDados &DsPlpg = Ds;

protected:
    void QNewRecord(TDataSet &ds) override;
    void ValidarRegistro(TDataSet &ds) override;

private:
    void condicaoMudou(TCampo &condicao);
};
