#pragma once
// Data module of the locality register (table loc): a locality lies in a municipality and a
// square, on a route at its own position (sequence), and names the price book of its
// customers. A position is taken once per route.
#include "framework/data/DataModuleCadastro.h"

class TDMLocalidade : public TDataModuleCadastro {
public:
    explicit TDMLocalidade(QObject *dono);
    TDataSet &QueryLoc = Q;
    TFonteDados &DsLoc = Ds;

    // "Sequência já existente." when another locality of the route holds the position.
    void VerificarSequencia(TDataSet &ds) const;

protected:
    void ValidarRegistro(TDataSet &ds) override;   // the codes, then the position on the route
};
