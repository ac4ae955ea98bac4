#pragma once
// The data module of the employee register: a party (a CPF, or an alphanumeric CNPJ; name,
// document, RG and municipality required; the trade name follows the name) and its fun row:
// company, function, department and section, cash box, cost centre of the deepest level,
// bank account, employment dates and documents, payroll values, and who created and last
// changed the row. A save checks every code the employee refers to. A delete removes the fun
// row only, when nothing uses the employee and he is not the one logged in this session.
#include "registers/parties/party/DataModuleParceiro.h"

class TDMFun : public TDataModuleParceiro {
public:
    explicit TDMFun(QObject *dono);

    // The cost-centre level the lookups and the save accept: the company's deepest level
    // (NivelMaximoCentroCusto), any level while the company has none configured.
    static int NivelCentroCusto();

protected:
    // The current company, the logged user as creator and last changer, the server's time.
    void NovoPapel(TDataSet &papel) override;
    void ValidarParceiro(TDataSet &par, bool inclusao) override;
    // The codes; an altered row takes the logged user and the server's time as its last change.
    void ValidarPapel(TDataSet &papel, bool inclusao) override;
    void AntesExcluir(int parcod) override;
};
