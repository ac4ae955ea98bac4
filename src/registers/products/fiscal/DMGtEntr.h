#pragma once
// Data module of the entry tax group register (table gtentr, key gtentrcod from seq_gtentr):
// the CFOP must be an entry CFOP and the CST must exist; a group a supplier's product names
// (fpt) is never deleted.
#include "framework/data/DataModuleCadastro.h"

class TDMGtEntr : public TDataModuleCadastro {
public:
    explicit TDMGtEntr(QObject *dono);
    TDataSet &QueryGT = Q;
    TFonteDados &DsGtEntr = Ds;

protected:
    void QNewRecord(TDataSet &ds) override;   // gtentrcod 0, not exempt, modalities 0
};
