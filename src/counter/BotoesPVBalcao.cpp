/*
 * Decides the toolbar's state from the edit flags and the stored order's status and block flag;
 * the visibility of the cashier's button depends on the menu permission alone.
 */
#include "counter/BotoesPVBalcao.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/PermissoesMenu.h"

TBotoesPVBalcao BotoesPedidoBalcao(bool editando, bool novo, int pedidoMostrado)
{
    TBotoesPVBalcao b;
    b.caixaVisivel = PossuiAcessoMenu(QStringLiteral("formcaixabalcao"));
    b.autorizacao = editando && !novo;
    // In edit, or with no order shown, the false defaults keep mapping, printing and the cashier
    // off.
    if (editando || pedidoMostrado <= 0) return b;
    auto q = AbrirConsulta(QStringLiteral("select coalesce(pvsta, '') as sta, coalesce(pvbloq, 'N') as bloq from pv where pvcod = :0"), pedidoMostrado);
    if (q->vazia()) return b;
    const QString status = q->texto(QStringLiteral("sta")).trimmed();
    const bool excluido = status == QLatin1String("EX");
    b.imprimir = !excluido;
    b.caixa = !excluido;
    // A null block flag counts as "N". An "AP" order can be printed but not mapped.
    b.mapear = q->texto(QStringLiteral("bloq")).trimmed() == QLatin1String("N") && !excluido && status != QLatin1String("AP");
    return b;
}
