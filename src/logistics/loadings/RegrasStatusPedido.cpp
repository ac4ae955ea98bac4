/*
 * Maps a company's order setting to the statuses an order takes on entering and leaving a loading.
 * The lookup goes through one constant table, and the exclusion status falls back to the blocking
 * flag when the table has no rule. LerConfigPedidoCarregamento provides both inputs.
 */
#include "logistics/loadings/RegrasStatusPedido.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "shell/ModeloConfig.h"

const std::array<TRegraPedidoCarregamento, 3> &RegrasPedidoCarregamento()
{
    // Static, so the pointers that RegraPedidoCarregamento returns into it stay valid until the
    // program ends.
    static const std::array<TRegraPedidoCarregamento, 3> regras{{
        {QStringLiteral("A"), QStringLiteral("AA"), QStringLiteral("MT"), false, QStringLiteral("AA")},
        {QStringLiteral("M"), QStringLiteral("MP"), QStringLiteral("MT"), false, QStringLiteral("MP")},
        {QStringLiteral("F"), QStringLiteral("FT"), QStringLiteral("FT"), true, QStringLiteral("FT")},
    }};
    return regras;
}

const TRegraPedidoCarregamento *RegraPedidoCarregamento(const QString &configuracao)
{
    // Surrounding blanks are ignored but case counts: "A " finds a rule, "a" does not.
    const QString c = configuracao.trimmed();
    for (const TRegraPedidoCarregamento &r : RegrasPedidoCarregamento())
        if (r.configuracao == c) return &r;
    return nullptr;
}

QString StatusPedidoRetirado(bool usaBloqueioPedido) { return usaBloqueioPedido ? QStringLiteral("AB") : QStringLiteral("AA"); }

QString StatusPedidoCarregamentoExcluido(const QString &configuracaoEmpresaPedido, bool usaBloqueioPedido)
{
    // A rule wins over the flag: "M" gives "MP" even with blocking on, while an empty setting with
    // blocking on gives "AB".
    if (const TRegraPedidoCarregamento *r = RegraPedidoCarregamento(configuracaoEmpresaPedido)) return r->statusAoExcluir;
    return StatusPedidoRetirado(usaBloqueioPedido);
}

TConfigPedidoCarregamento LerConfigPedidoCarregamento(int empresa)
{
    TConfigPedidoCarregamento c;
    if (empresa == EmpresaAtual) {
        c.statusCarregamento = ModeloConfig::StatusPedidoCarregamento();
        c.usaBloqueioPedido = ValorTexto(ModeloConfig::LerValor(QStringLiteral("conf_usa_bloq_pv"))).trimmed() == QLatin1String("S");
        return c;
    }
    const QVariantList v =
        SelecionarValor(QStringLiteral("select confcarregpvsta, conf_usa_bloq_pv from conf where confempparcod = :0"), empresa).toList();
    // value() yields an invalid variant when the list is too short, so a company without a conf
    // row causes no out-of-range access.
    c.statusCarregamento = ValorTexto(v.value(0)).trimmed();
    c.usaBloqueioPedido = ValorTexto(v.value(1)).trimmed() == QLatin1String("S");
    return c;
}
