#pragma once
// "Imprimir Romaneios de Entrega": the delivery manifest of one loading of the company (not
// cancelled, not settled) through the print manager's "ROMANEIO" operation.
#include "framework/forms/FormBase.h"

class QLineEdit;
class QPushButton;
class QToolButton;

class TFormImprRom : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprRom(QWidget *pai = nullptr);

    // A new window with the loading already in its field, shown without waiting (the loading
    // windows open it so).
    static TFormImprRom *Mostrar(int carregamento, QWidget *pai = nullptr);

    QLineEdit *EditCar = nullptr, *EditCarSta = nullptr;
    QToolButton *bbCar = nullptr;
    QPushButton *BotaoImprimir = nullptr, *BotaoSair = nullptr;

    void Imprimir();
};
