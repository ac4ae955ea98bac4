#pragma once
// "Manutenção de Municípios": municipalities with their state and IBGE code.
#include "framework/FormCRUD.h"

class QLineEdit;
class QToolButton;
class TDMMun;

class TFormMun : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormMun(QWidget *pai = nullptr);
    ~TFormMun() override;

    TDMMun *DMMun = nullptr;
    QLineEdit *DBEdit1 = nullptr;    // mundes
    QLineEdit *DBEdit12 = nullptr;   // munufsigla
    QLineEdit *EditUFDes = nullptr;
    QLineEdit *DBEdit13 = nullptr;   // muncodibge
    QToolButton *bbUF = nullptr;

protected:
    TFonteDados *CriarDataSource() override;
};

inline TFormMun *FormMun = nullptr;
