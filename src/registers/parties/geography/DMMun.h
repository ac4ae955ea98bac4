#pragma once
// Data module of the municipality register (table mun).
#include "framework/data/DataModuleCadastro.h"

class TDMMun : public TDataModuleCadastro {
public:
    explicit TDMMun(QObject *dono);
    TDataSet &QMun = Q;
    TFonteDados &DsMun = Ds;
};
