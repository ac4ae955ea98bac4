#pragma once
// "Imprimir Relatório de Fechamento de Carga": the delivery manifest of the loadings chosen by a
// selection formula, drawn on landscape A4 in the print preview (ManifestoEntrega).
#include "logistics/maps/FormFormulaCarregamentos.h"

class TFormRelFechCarga;
inline TFormRelFechCarga *FormRelFechCarga = nullptr;

class TFormRelFechCarga : public TFormFormulaCarregamentos {
    Q_OBJECT
public:
    explicit TFormRelFechCarga(QWidget *pai = nullptr);
    ~TFormRelFechCarga() override;

    // Validates the formula (written back normalised) and runs the report; true when it ran.
    bool tbImprimirClick() override;
    void bbLCarClick() override;
};
