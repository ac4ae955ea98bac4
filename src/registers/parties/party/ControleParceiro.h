#pragma once
// The controller of a role register window: the toolbar's new, alter, save and cancel act
// on the party and its role row together (TDataModuleParceiro).
#include "framework/crud/ControleCRUD.h"

class TDataModuleParceiro;

class TControleParceiro : public TControleCRUD {
public:
    explicit TControleParceiro(TDataModuleParceiro *modulo);

    void Incluir() override;
    void Alterar() override;
    void Gravar() override;
    void Cancelar() override;
    void Fechar() override;
    void Abrir() override;
    bool PossuiRegistro() const override;

private:
    TDataModuleParceiro *m_modulo;
};
