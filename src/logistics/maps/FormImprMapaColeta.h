#pragma once
// "ReImprimir Notas Fiscais de Venda" / "IMPRESSÃO DO MAPA COLETA": one separation map over
// the loadings of a selection formula, through the separation-map dispatcher.
#include "logistics/maps/FormFormulaCarregamentos.h"

class TFormImprMapaColeta;
inline TFormImprMapaColeta *FormImprMapaColeta = nullptr;

class TFormImprMapaColeta : public TFormFormulaCarregamentos {
    Q_OBJECT
public:
    explicit TFormImprMapaColeta(QWidget *pai = nullptr);
    ~TFormImprMapaColeta() override;

    // Checks the formula and hands its loadings to the dispatcher; true when it was called.
    bool tbImprimirClick() override;
    void bbLCarClick() override;
};
