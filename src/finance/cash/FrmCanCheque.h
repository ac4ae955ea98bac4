#pragma once
// "Cancelamento de Cheque" (key "frmcancheque"): an own cheque found by "&Buscar" among those
// whose documents are neither renegotiated, settled nor excluded, shown with what it paid, and
// cancelled by "&Cancelar" (CancelarChequeProprio: each document restored from its link).
#include "finance/cash/FormChequeProprioBase.h"
#include "framework/forms/InstanciaJanela.h"

class TFrmCanCheque;
inline TFrmCanCheque *FrmCanCheque = nullptr;

class TFrmCanCheque : public TFormChequeProprioBase {
    Q_OBJECT
public:
    explicit TFrmCanCheque(QWidget *pai = nullptr);
    // True when the cheque was cancelled.
    bool Cancelar();

    QPushButton *tbCancelar, *tbBuscar, *tbSair;

protected:
    QString SQLBuscaCheque() const override;

private:
    TInstanciaJanela<TFrmCanCheque> m_instancia{FrmCanCheque, this};
};
