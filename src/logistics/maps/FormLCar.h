#pragma once
// "Listagem de Carregamentos": the customers of a mapped loading and, for the chosen one, the
// items of its invoices in the loading; read-only.
#include "framework/forms/FormBase.h"

class QLineEdit;
class QTableWidget;
class QToolButton;

class TFormLCar;
inline TFormLCar *FormLCar = nullptr;

class TFormLCar : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLCar(QWidget *pai = nullptr);
    ~TFormLCar() override;

    QLineEdit *EditCarCod = nullptr;
    QToolButton *bbCar = nullptr;
    QTableWidget *GradeClientes = nullptr;
    QTableWidget *GradeItens = nullptr;

    void AbrirClientes();
    void EditCarCodExit();
    void bbCarClick();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void abrirItens();
};
