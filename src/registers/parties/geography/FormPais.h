#pragma once
// "Manutenção de Países": countries with continent, currency and population.
#include "framework/crud/FormCRUDModulo.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/geography/DMPais.h"

class QLineEdit;
class QToolButton;

class TFormPais;
inline TFormPais *FormPais = nullptr;

class TFormPais : public TFormCRUDModulo<TDMPais> {
    Q_OBJECT
public:
    explicit TFormPais(QWidget *pai = nullptr);

    QLineEdit *DBEdit1 = nullptr;      // paisdes
    QLineEdit *DBEdit2 = nullptr;      // paispop
    QLineEdit *DBEdit4 = nullptr;      // paismoe
    QLineEdit *DBEditCont = nullptr;   // paiscontcod
    QLineEdit *EditContDes = nullptr;
    QLineEdit *DBEdit3 = nullptr;      // paiscodibge
    QToolButton *bbCont = nullptr;

    // A country used by a partner is refused before the question.
    void tbExcluirClick() override;

private:
    TInstanciaJanela<TFormPais> m_instancia{FormPais, this};
};
