#pragma once
// The frame of the windows that print something for the loadings of a selection formula (the
// delivery manifest, the collection map): a toolbar with the print button, "A&juda" and
// "&Sair", the header panel and the formula field; the print and the search are the window's.
#include "framework/forms/FormBase.h"
#include "logistics/maps/CampoFormulaCarregamentos.h"

class QLineEdit;
class QToolButton;

struct TTextosFormFormula {
    const char *nome;         // object name
    const char *legenda;      // window caption
    const char *cabecalho;    // header panel
    const char *botao;        // caption of the print button
    const char *dica;         // its hint
    const char *rotulo;       // label over the formula
    int ajuda;                // help topic
};

class TFormFormulaCarregamentos : public TFormBase {
    Q_OBJECT
public:
    TFormFormulaCarregamentos(const TTextosFormFormula &textos, QWidget *pai);

    QLineEdit *EditCar = nullptr;
    QLineEdit *EditAux = nullptr;
    QToolButton *bbLCar = nullptr;
    QToolButton *tbImprimir = nullptr;
    QToolButton *tbSair = nullptr;

    // True when the print ran.
    virtual bool tbImprimirClick() = 0;
    virtual void bbLCarClick() = 0;

protected:
    TCampoFormulaCarregamentos m_formula;
};
