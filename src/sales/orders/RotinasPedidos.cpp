#include "sales/orders/RotinasPedidos.h"

#include "framework/db/ConsultasSQL.h"
#include "sales/orders/ExclusaoPedido.h"
#include "sales/orders/FormAutorizDescEspecial.h"
#include "sales/orders/FormDescPV.h"
#include "sales/orders/FormPV.h"
#include "sales/orders/FormConsultaPV.h"
#include "sales/orders/FormConsultaPVCar.h"
#include "sales/orders/FormEstPed.h"
#include "sales/orders/FormPVAprov.h"
#include "sales/orders/FrmQtdePV.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/orders/RelatorioRotasPedido.h"
#include "sales/orders/RegistroExclusao.h"
#include "shell/RegistroRotinas.h"

void RegistrarExclusoesPedidos()
{
    RegistrarExclusao(QStringLiteral("formpv"), QLatin1Char('P'), [](const DocumentoExclusao &d, int motivo, const QString &obs, int usuario) {
        ExcluirPedido(d.empresa, d.codigo, motivo, obs, usuario);
    });
    // a counter order goes with its loading when it was the loading's last order
    RegistrarExclusao(QStringLiteral("formpvbalcao"), QLatin1Char('P'), [](const DocumentoExclusao &d, int motivo, const QString &obs, int usuario) {
        ExcluirPedido(d.empresa, d.codigo, motivo, obs, usuario);
        const int carregamento =
            ValorInteiro(SelecionarValor(QStringLiteral("select pvcarcod from pv where pvcod = :0 and pvempparcod = :1"), {d.codigo, d.empresa}));
        if (carregamento <= 0) return;
        if (ValorInteiro(SelecionarValor(QStringLiteral("select count(pvcod) from pv where pvcarcod = :0 and pvcod <> :1 and pvempparcod = :2 "
                                                        "and pvsta <> 'EX'"),
                                         {carregamento, d.codigo, d.empresa}))
            > 0)
            return;
        ExecutarComando(QStringLiteral("update car set carsta = 'EX', cartmecod = :0, caraltusuparcod = :1, caralthorario = now(), "
                                       "caracao = 'EXCLUSÃO' where carcod = :2 and carempparcod = :3"),
                        {motivo, usuario, carregamento, d.empresa});
    });
}

void RegistrarRotinasPedidos()
{
    RegistrarExclusoesPedidos();
    const auto modo = [](const QString &canal, bool administrador) {
        return [canal, administrador](QWidget *w) { static_cast<TFormPV *>(w)->DefinirModo(canal, administrador); };
    };
    RegistrarRotina<TFormPV>(QStringLiteral("formpvtl"), modo(QStringLiteral("TL"), false));
    RegistrarRotina<TFormPV>(QStringLiteral("formpvtlpassivo"), modo(QStringLiteral("OP"), false));
    RegistrarRotina<TFormPV>(QStringLiteral("formpvadmin"), modo(QStringLiteral("TL"), true));
    // the "Pedido de Venda" entry and the start page's "Clique aqui para acessar Pedidos": the
    // order window as active telesales opens it, so its orders carry a channel the search lists
    RegistrarRotina<TFormPV>(QStringLiteral("formpv"), modo(QStringLiteral("TL"), false));
    RegistrarRotina<TFormDescPV>(QStringLiteral("formdescpv"));
    RegistrarRotina<TFormAutorizDescEspecial>(QStringLiteral("formautorizdescespecial"));
    RegistrarRotina<TFormPVAprov>(QStringLiteral("formpvaprov"));
    RegistrarRotina<TFormEstPed>(QStringLiteral("formestped"));
    RegistrarRotina<TFrmQtdePV>(QStringLiteral("frmqtdepv"));
    RegistrarRotina<TFormConsultaPV>(QStringLiteral("formconpv"));
    RegistrarRotina<TFormConsultaPVCar>(QStringLiteral("formconsultapvcar"));
    // the order print, drawn in code under the old report name "PV.RAV"
    RegistrarRelatorioPV();
    // the route listing of the loading order query
    RegistrarRelatorioRotasPedido();
}
