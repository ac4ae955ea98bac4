#pragma once
// Data module of the print operations (table operacaogerimpr, keys from its sequence): the
// description in capitals and the key ("Sigla") kept as typed, unique, compared exactly.
#include "framework/data/DataModuleCadastro.h"

#include <functional>

class TDMOpGerImpr : public TDataModuleCadastro {
public:
    explicit TDMOpGerImpr(QObject *dono);
    TDataSet &QOp = Q;
    TFonteDados &DsOp = Ds;

    // Called whenever the record shown changes (the window lists its layouts).
    std::function<void()> aoMudarOperacao;

protected:
    void ValidarRegistro(TDataSet &ds) override;
    void QAfterScroll(TDataSet &ds) override;
    void QAfterPost(TDataSet &ds) override;
    void QAfterDelete(TDataSet &ds) override;
    void QAfterCancel(TDataSet &ds) override;

private:
    void mudou();
};
