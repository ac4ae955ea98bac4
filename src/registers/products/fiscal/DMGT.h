#pragma once
// Data module of the tax group register (table gt, key gtcod from seq_gt): the columns the
// window edits (the older ICMS set stays as stored), the codes a group names (each must exist:
// exit CFOPs, CSTs, CSOSNs, benefits, tax classification), and the uses that keep a group from
// being deleted: tax rules by NCM and by product, operations, special groups per product and
// state pair, product benefits and stock rows.
#include "framework/data/DataModuleCadastro.h"

class TDMGT : public TDataModuleCadastro {
public:
    explicit TDMGT(QObject *dono);
    TDataSet &QueryGT = Q;
    TFonteDados &DsGT = Ds;

    // The modality choices, in the order of their NF-e codes.
    static const QStringList ModalidadesICMS;     // modBC 0..3
    static const QStringList ModalidadesICMSST;   // modBCST 0..5

protected:
    void QNewRecord(TDataSet &ds) override;   // gtcod 0, not exempt, modalities 0
};
