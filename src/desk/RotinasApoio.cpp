/*
 * Ties the desk's window classes to their routine names and then registers the order report, so a
 * new desk window needs its own line here.
 */
#include "desk/RotinasApoio.h"

#include "desk/FormApoio.h"
#include "desk/FormPVCB.h"
#include "desk/FormFichaAtendimento.h"
#include "desk/FormVendFut.h"
#include "desk/ImpressaoPedidoApoio.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasApoio()
{
    RegistrarRotina<TFrmApoio>(QStringLiteral("frmapoio"));
    RegistrarRotina<TFormPVCB>(QStringLiteral("formpvcb"));
    RegistrarRotina<TFormVendFut>(QStringLiteral("formvendfut"));
    RegistrarRotina<TFormFichaAtendimento>(QStringLiteral("formfa"));
    RegistrarRelatorioPedidoApoio();
}
