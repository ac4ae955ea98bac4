/*
 * Fills a new counter order's defaults from the company's conf row, in two steps: the seller
 * first, then the consumer with what depends on it. The seller step also works without a conf row,
 * so it has to come before the early return.
 */
#include "counter/PadroesBalcao.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

TPadroesBalcao CarregarPadroesBalcao(int empresa, int usuario)
{
    TPadroesBalcao p;
    auto q = AbrirConsulta(QStringLiteral("select coalesce(conf_cli_pvvarejo, 0) as cli, coalesce(conf_rca_pvvarejo, 0) as rca, "
                                          "coalesce(conf_opnf_pvvarejo, 0) as opnf, coalesce(conf_tc_pvvarejo, 0) as tc, "
                                          "coalesce(conf_pp_pvvarejo, 0) as pp, coalesce(conf_pv_altera_rca, 'N') as altera, "
                                          "exists (select 1 from rca where rcaparcod = :0) as vendedor "
                                          "from conf where confempparcod = :1"),
                           {usuario, empresa});
    // Without a conf row the exists column has no row to come back in, so the question is asked on
    // its own.
    const bool vendedor = q->vazia() ? ExisteRegistro(QStringLiteral("select 1 from rca where rcaparcod = :0"), usuario) : q->logico(QStringLiteral("vendedor"));
    const bool alteraRCA = !q->vazia() && q->texto(QStringLiteral("altera")).trimmed() == QLatin1String("S");
    if (!q->vazia() && q->inteiro(QStringLiteral("rca")) > 0) {
        p.rca = q->inteiro(QStringLiteral("rca"));
        p.rcaFixo = true;
    } else if (!alteraRCA) {
        if (vendedor) {
            p.rca = usuario;
            p.rcaFixo = true;
        } else {
            // The seller stays 0 and unfixed here; the caller learns of it through this text.
            p.aviso = QStringLiteral("O usuário logado não é Vendedor");
        }
    }
    if (q->vazia()) return p;
    p.cliente = q->inteiro(QStringLiteral("cli"));
    p.operacao = q->inteiro(QStringLiteral("opnf"));
    // Without a consumer, a configured plan or charge type is ignored and both stay 0.
    if (p.cliente > 0) {
        p.plano = q->inteiro(QStringLiteral("pp"));
        p.cobranca = q->inteiro(QStringLiteral("tc"));
    }
    return p;
}
