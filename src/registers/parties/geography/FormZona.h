#pragma once
// "Manuteção de Zona de Frete": the freight zones suppliers belong to.
#include "framework/crud/FormCRUDModulo.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/geography/DmZona.h"

class QLineEdit;

class TFormZona;
inline TFormZona *FormZona = nullptr;

class TFormZona : public TFormCRUDModulo<TDmZona> {
    Q_OBJECT
public:
    explicit TFormZona(QWidget *pai = nullptr);

    QLineEdit *DBEdit3 = nullptr;   // zonades

    // A new zone filled from the current one (its key from the sequence on saving).
    void tbCopiarClick() override;

private:
    TInstanciaJanela<TFormZona> m_instancia{FormZona, this};
};
