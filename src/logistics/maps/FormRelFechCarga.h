#pragma once
// "Imprimir Relatório de Fechamento de Carga": the delivery manifest of the loadings chosen by a
// selection formula, drawn on landscape A4 in the print preview (ManifestoEntrega).
#include "framework/forms/FormBase.h"
#include "logistics/maps/CampoFormulaCarregamentos.h"

class QLineEdit;
class QToolButton;

class TFormRelFechCarga;
inline TFormRelFechCarga *FormRelFechCarga = nullptr;

class TFormRelFechCarga : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelFechCarga(QWidget *pai = nullptr);
    ~TFormRelFechCarga() override;

    QLineEdit *EditCar = nullptr;
    QLineEdit *EditAux = nullptr;
    QToolButton *bbLCar = nullptr;
    QToolButton *tbImprimir = nullptr;
    QToolButton *tbSair = nullptr;

    // Validates the formula (written back normalised) and runs the report; true when it ran.
    bool tbImprimirClick();
    void bbLCarClick();

private:
    TCampoFormulaCarregamentos m_formula;
};
