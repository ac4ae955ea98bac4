/*
 * Sets up the reprint window for mapped loadings and lends it the shared dataset, which the base
 * uses without owning.
 */
#include "logistics/maps/FormReImprMapa.h"

#include "logistics/loadings/CarregamentoCompartilhado.h"

TFormReImprMapa::TFormReImprMapa(QWidget *pai) : TFormReImprimirCarregamento(TReimpressaoMapa::Mapeados, &DMVenCarregamento(), pai)
{
    FormReImprMapa = this;
    setObjectName(QStringLiteral("FormReImprMapa"));
}

TFormReImprMapa::~TFormReImprMapa()
{
    if (FormReImprMapa == this) FormReImprMapa = nullptr;
}
