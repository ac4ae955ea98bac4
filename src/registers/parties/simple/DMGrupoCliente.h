#pragma once
// Data module of the customer-group register (table cliente_grupo).
#include "framework/data/DataModuleCadastro.h"

class TDMGrupoCliente : public TDataModuleCadastro {
public:
    explicit TDMGrupoCliente(QObject *dono);
    TDataSet &QGrupoCliente = Q;
    TFonteDados &DsGrupoCliente = Ds;
};
