#pragma once
// Data module of the state register (table uf, typed key ufsigla). The message ufmen is kept
// outside the query, by the window.
#include "framework/data/DataModuleCadastro.h"

class TDMUF : public TDataModuleCadastro {
public:
    explicit TDMUF(QObject *dono);
    TDataSet &QUF = Q;
    TFonteDados &DsUF = Ds;

protected:
    void ValidarRegistro(TDataSet &ds) override;
};
