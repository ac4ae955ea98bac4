#include "sales/orders/RotinasPedidos.h"

#include "sales/orders/FormAutorizDescEspecial.h"
#include "sales/orders/FormDescPV.h"
#include "sales/orders/FormPV.h"
#include "sales/orders/RelatorioPV.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasPedidos()
{
    const auto modo = [](const QString &canal, bool administrador) {
        return [canal, administrador](QWidget *w) { static_cast<TFormPV *>(w)->DefinirModo(canal, administrador); };
    };
    RegistrarRotina<TFormPV>(QStringLiteral("formpvtl"), modo(QStringLiteral("TL"), false));
    RegistrarRotina<TFormPV>(QStringLiteral("formpvtlpassivo"), modo(QStringLiteral("OP"), false));
    RegistrarRotina<TFormPV>(QStringLiteral("formpvadmin"), modo(QStringLiteral("TL"), true));
    // the start page's "Clique aqui para acessar Pedidos": the order window without a channel
    RegistrarRotina<TFormPV>(QStringLiteral("formpv"));
    RegistrarRotina<TFormDescPV>(QStringLiteral("formdescpv"));
    RegistrarRotina<TFormAutorizDescEspecial>(QStringLiteral("formautorizdescespecial"));
    // the order print, drawn in code under the old report name "PV.RAV"
    RegistrarRelatorioPV();
}
