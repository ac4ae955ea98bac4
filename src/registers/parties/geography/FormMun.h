#pragma once
// "Manutenção de Municípios": municipalities with their state and IBGE code.
#include "framework/crud/FormCRUDModulo.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/geography/DMMun.h"

class QLineEdit;
class QToolButton;

class TFormMun;
inline TFormMun *FormMun = nullptr;

class TFormMun : public TFormCRUDModulo<TDMMun> {
    Q_OBJECT
public:
    explicit TFormMun(QWidget *pai = nullptr);

    QLineEdit *DBEdit1 = nullptr;    // mundes
    QLineEdit *DBEdit12 = nullptr;   // munufsigla
    QLineEdit *EditUFDes = nullptr;
    QLineEdit *DBEdit13 = nullptr;   // muncodibge
    QToolButton *bbUF = nullptr;

private:
    TInstanciaJanela<TFormMun> m_instancia{FormMun, this};
};
