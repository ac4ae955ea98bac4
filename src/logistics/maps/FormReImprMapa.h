#pragma once
// "ReImprimir Mapa de Separação" of a mapped loading (or of one of its orders), on the shared
// loading dataset; one print per opening.
#include "logistics/maps/FormReImprimirCarregamento.h"

class TFormReImprMapa;
inline TFormReImprMapa *FormReImprMapa = nullptr;

class TFormReImprMapa : public TFormReImprimirCarregamento {
    Q_OBJECT
public:
    explicit TFormReImprMapa(QWidget *pai = nullptr);
    ~TFormReImprMapa() override;
};
