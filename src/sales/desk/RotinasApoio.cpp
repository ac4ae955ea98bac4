/*
 * Ties four support desk windows to the lower-case names the dispatcher opens them by, one
 * template instantiation per window class, then hands over to the order report's own registration.
 */
#include "sales/desk/RotinasApoio.h"

#include "sales/desk/FormApoio.h"
#include "sales/desk/FormPVCB.h"
#include "sales/desk/FormFichaAtendimento.h"
#include "sales/desk/FormVendFut.h"
#include "sales/desk/ImpressaoPedidoApoio.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasApoio()
{
    RegistrarRotina<TFrmApoio>(QStringLiteral("frmapoio"));
    RegistrarRotina<TFormPVCB>(QStringLiteral("formpvcb"));
    RegistrarRotina<TFormVendFut>(QStringLiteral("formvendfut"));
    RegistrarRotina<TFormFichaAtendimento>(QStringLiteral("formfa"));
    RegistrarRelatorioPedidoApoio();
}
