#pragma once
// The data module of a simple role register: the party and its role row as every role
// register keeps them (TDataModuleParceiro), shaped by the register's declaration: the party
// columns it requires, its role columns, the delete refusals, and the codes a save checks
// (the municipality and the sales-staff category must exist).
#include "registers/parties/party/DataModuleParceiro.h"
#include "registers/parties/people/DefinicaoPapel.h"

class TDMPapel : public TDataModuleParceiro {
public:
    TDMPapel(QObject *dono, const TDefinicaoPapel &definicao);

    const TDefinicaoPapel &Definicao() const { return m_definicao; }

protected:
    void NovoPapel(TDataSet &papel) override;   // check boxes start unticked ("N")
    void ValidarParceiro(TDataSet &par, bool inclusao) override;
    void ValidarPapel(TDataSet &papel, bool inclusao) override;

private:
    TDefinicaoPapel m_definicao;
};
