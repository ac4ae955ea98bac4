#pragma once
// "Manutenção de Países": countries with continent, currency and population.
#include "framework/FormCRUD.h"

class QLineEdit;
class QToolButton;
class TDMPais;

class TFormPais : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormPais(QWidget *pai = nullptr);
    ~TFormPais() override;

    TDMPais *DMPais = nullptr;
    QLineEdit *DBEdit1 = nullptr;      // paisdes
    QLineEdit *DBEdit2 = nullptr;      // paispop
    QLineEdit *DBEdit4 = nullptr;      // paismoe
    QLineEdit *DBEditCont = nullptr;   // paiscontcod
    QLineEdit *EditContDes = nullptr;
    QLineEdit *DBEdit3 = nullptr;      // paiscodibge
    QToolButton *bbCont = nullptr;

    // A country used by a partner is refused before the question.
    void tbExcluirClick() override;

protected:
    TFonteDados *CriarDataSource() override;
};

inline TFormPais *FormPais = nullptr;
