#pragma once
// "Manuteção de Zona de Frete": the freight zones suppliers belong to.
#include "framework/FormCRUD.h"

class QLineEdit;
class TDmZona;

class TFormZona : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormZona(QWidget *pai = nullptr);
    ~TFormZona() override;

    TDmZona *DmZona = nullptr;
    QLineEdit *DBEdit3 = nullptr;   // zonades

    // A new zone filled from the current one (its key from the sequence on saving).
    void tbCopiarClick() override;

protected:
    TFonteDados *CriarDataSource() override;
};

inline TFormZona *FormZona = nullptr;
