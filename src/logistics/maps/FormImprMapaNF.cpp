/*
 * Sets up the reprint window for invoiced loadings; the nullptr argument makes its base create a
 * private dataset.
 */
#include "logistics/maps/FormImprMapaNF.h"

TFormImprMapaNF::TFormImprMapaNF(QWidget *pai) : TFormReImprimirCarregamento(TReimpressaoMapa::NotasFiscais, nullptr, pai)
{
    FormImprMapaNF = this;
    setObjectName(QStringLiteral("FormImprMapaNF"));
}

TFormImprMapaNF::~TFormImprMapaNF()
{
    if (FormImprMapaNF == this) FormImprMapaNF = nullptr;
}
