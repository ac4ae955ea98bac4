#pragma once
// The data module of the company register: a party (with a numeric CNPJ, its state
// registration, country and address required, as every NF-e of the company carries them, and
// a municipality with its IBGE code; its own trade name) and its emp row. A save checks the
// codes the company refers to (municipalities, country, tax regime, benefit, head office:
// another company), clears the head office of a head office, and leaves the company with its
// number series (SequenciasEmpresa). A delete removes the emp row only, when no employee,
// supplier category or supplier product list uses the company.
#include "registers/parties/party/DataModuleParceiro.h"

// A company whose municipality has no IBGE code (every NF-e of it would be refused).
inline const QString MensagemMunicipioSemIBGE =
    QStringLiteral("Município sem código do IBGE. Informe o código do IBGE no cadastro de municípios.");

class TDMEmp : public TDataModuleParceiro {
public:
    explicit TDMEmp(QObject *dono);

protected:
    void NovoPapel(TDataSet &papel) override;   // a branch ("F")
    void ValidarParceiro(TDataSet &par, bool inclusao) override;
    void ValidarPapel(TDataSet &papel, bool inclusao) override;
    void GravarDependentes(int parcod, bool inclusao) override;
};
