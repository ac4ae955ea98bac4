#pragma once
// "ReImprimir Notas Fiscais de Venda" / "IMPRESSÃO DO MAPA COLETA": one separation map over
// the loadings of a selection formula, through the separation-map dispatcher.
#include "framework/forms/FormBase.h"
#include "logistics/maps/CampoFormulaCarregamentos.h"

class QLineEdit;
class QToolButton;

class TFormImprMapaColeta;
inline TFormImprMapaColeta *FormImprMapaColeta = nullptr;

class TFormImprMapaColeta : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprMapaColeta(QWidget *pai = nullptr);
    ~TFormImprMapaColeta() override;

    QLineEdit *EditCar = nullptr;
    QLineEdit *EditAux = nullptr;
    QToolButton *bbLCar = nullptr;
    QToolButton *tbImprimir = nullptr;
    QToolButton *tbSair = nullptr;

    // Checks the formula and hands its loadings to the dispatcher; true when it was called.
    bool tbImprimirClick();
    void bbLCarClick();

private:
    TCampoFormulaCarregamentos m_formula;
};
