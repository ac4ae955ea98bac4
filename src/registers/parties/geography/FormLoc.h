#pragma once
// "Manutenção de Localidades": the delivery areas customers belong to, each on a route at its
// own position, in a municipality and a square, with the price book of its customers.
#include "framework/crud/FormCRUDModulo.h"
#include "registers/parties/party/CampoCodigo.h"
#include "registers/parties/geography/DMLocalidade.h"

class QLineEdit;

class TFormLoc : public TFormCRUDModulo<TDMLocalidade> {
    Q_OBJECT
public:
    explicit TFormLoc(QWidget *pai = nullptr);

    QLineEdit *DBEditDes = nullptr;    // locdes
    TCampoCodigo Cidade;               // locmuncod: municipality and state
    TCampoCodigo Prac;                 // locpraccod
    TCampoCodigo Rota;                 // locrotacod
    TCampoCodigo LP;                   // loclpcod
    QLineEdit *DBEditSeq = nullptr;    // locseq
    QLineEdit *DBEditDist = nullptr;   // locdist

    // A position taken meanwhile by another workstation is refused as the check refuses it.
    void tbGravarClick() override;
    // A new locality filled from the current one (its key from the sequence on saving).
    void tbCopiarClick() override;

private:
    void atualizarBotoes();
};
