#pragma once
// "ReImprimir Mapa de Separação" of an invoiced loading (or of one invoiced order), on a
// loading dataset of its own.
#include "logistics/maps/FormReImprimirCarregamento.h"

class TFormImprMapaNF;
inline TFormImprMapaNF *FormImprMapaNF = nullptr;

class TFormImprMapaNF : public TFormReImprimirCarregamento {
    Q_OBJECT
public:
    explicit TFormImprMapaNF(QWidget *pai = nullptr);
    ~TFormImprMapaNF() override;
};
