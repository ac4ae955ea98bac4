#pragma once
// A window with a screen state: the hook its descendants use to react to a state change.
#include "framework/crud/EstadoCRUD.h"
#include "framework/forms/FormBase.h"

class TFormBaseEstado : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaseEstado(QWidget *pai = nullptr) : TFormBase(pai) {}

protected:
    // Called first on every state change, with the new state.
    virtual void AoMudarEstado(TEstadoTela) {}
};
