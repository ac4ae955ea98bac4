#pragma once
// Data module of the service register (table proserv): a value above zero, a description no
// other service holds (blanks around it aside), who created and last altered it, and no
// delete while a service invoice names it.
#include "framework/data/DataModuleCadastro.h"

class TDmProServ : public TDataModuleCadastro {
public:
    explicit TDmProServ(QObject *dono);

protected:
    void QNewRecord(TDataSet &ds) override;
    void ValidarRegistro(TDataSet &ds) override;
};
