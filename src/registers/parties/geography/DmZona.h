#pragma once
// Data module of the freight-zone register (table zona).
#include "framework/data/DataModuleCadastro.h"

class TDmZona : public TDataModuleCadastro {
public:
    explicit TDmZona(QObject *dono);
    TDataSet &QZona = Q;
    TFonteDados &DsZona = Ds;
};
