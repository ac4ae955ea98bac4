#pragma once
// The data module of the vehicle register (vei). A save checks the required fields, that the
// codes it refers to exist, and the plate: a new or changed plate must have been typed with
// at least 7 characters ("Placa inválida "), is stored with its letters and digits only, and
// no other vehicle of any company may have it in the same state ("A placa informada já está
// sendo utilizada no veículo: " and that vehicle's description). New vehicles take
// "seq_vei" and start active.
#include "framework/data/DataModuleCadastro.h"

class TDMVei : public TDataModuleCadastro {
public:
    explicit TDMVei(QObject *dono);
    TDataSet &QVei = Q;
    TFonteDados &DsVei = Ds;

protected:
    void QNewRecord(TDataSet &ds) override;
    void ValidarRegistro(TDataSet &ds) override;
};
