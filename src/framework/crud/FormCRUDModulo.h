#pragma once
// A register window that owns its data module: the module (TDM, made with the window as its
// owner, so every open window has its own) gives the framework its data source.
//
//     class TFormZona : public TFormCRUDModulo<TDmZona> { ... };
#include "framework/crud/FormCRUD.h"

template <class TDM>
class TFormCRUDModulo : public TFormCRUD {
public:
    using TFormCRUD::TFormCRUD;
    TDM *DM = nullptr;

protected:
    TFonteDados *CriarDataSource() override
    {
        DM = new TDM(this);
        return &DM->Ds;
    }
};
