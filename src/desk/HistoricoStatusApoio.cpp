/*
 * Keeps the pvs rows of an order in step with its status. GravarHistoricoStatusApoio picks a
 * branch by the new status, closes or fills in the earlier steps through the helpers, then inserts
 * the row of the new status. The helpers share only the order's data passed in.
 */
#include "desk/HistoricoStatusApoio.h"

#include "framework/db/ConsultasSQL.h"

namespace {

// Touches only rows whose pvsdhf is still null, so an end time already stored stays as it is; with
// no open row nothing changes.
void FecharStatus(const TDadosHistoricoApoio &d, const QString &status)
{
    ExecutarComando(QStringLiteral("update pvs set pvsdhf = now() where pvspvempparcod = :0 and pvspvcod = :1 and pvspvsta = :2 and pvsdhf is null"),
                    {d.empresa, d.pedido, status});
}

// Closed rows count too, so FecharOuInserir does not write again a step that already has its row.
bool StatusExiste(const TDadosHistoricoApoio &d, const QString &status)
{
    return ExisteRegistro(QStringLiteral("select pvspvcod from pvs where pvspvcod = :0 and pvspvempparcod = :1 and pvspvsta = :2"),
                          {d.pedido, d.empresa, status});
}

void InserirStatus(const TDadosHistoricoApoio &d, const QString &status, const QString &texto)
{
    ExecutarComando(QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, pvspvtccod, pvspvppcod) "
                                   "values (:0, :1, :2, :3, now(), :4, :5, :6)"),
                    {d.empresa, d.pedido, CodigoOuNulo(d.autor), status, texto, CodigoOuNulo(d.cobranca), CodigoOuNulo(d.plano)});
}

// Closes the status when it has a row, otherwise writes it (the step skipped, left open).
void FecharOuInserir(const TDadosHistoricoApoio &d, const QString &status, const QString &texto)
{
    if (StatusExiste(d, status)) FecharStatus(d, status);
    else InserirStatus(d, status, texto);
}

const QString kTextoNC = QStringLiteral("Pedido Não Confirmado. (Orcamento)");
const QString kTextoAP = QStringLiteral("Pedido Pendente");

} // namespace

void GravarHistoricoStatusApoio(const TDadosHistoricoApoio &d, const QString &status)
{
    if (status == QLatin1String("NC")) {
        FecharStatus(d, QStringLiteral("AP"));
        InserirStatus(d, QStringLiteral("NC"), kTextoNC);
    } else if (status == QLatin1String("AP")) {
        FecharOuInserir(d, QStringLiteral("NC"), kTextoNC);
        InserirStatus(d, QStringLiteral("AP"), kTextoAP);
    } else if (status == QLatin1String("CA")) {
        FecharStatus(d, QStringLiteral("AA"));
        FecharOuInserir(d, QStringLiteral("AP"), kTextoAP);
        InserirStatus(d, QStringLiteral("CA"), QStringLiteral("Credito Analisado"));
    } else if (status == QLatin1String("AA")) {
        // Example: a new order saved directly as AA has no AP or CA row, so both are inserted and
        // then AA, three rows in all; NC is not filled in here.
        FecharOuInserir(d, QStringLiteral("AP"), kTextoAP);
        FecharOuInserir(d, QStringLiteral("CA"), QStringLiteral("Crédito Analisado"));
        InserirStatus(d, QStringLiteral("AA"), QStringLiteral("Aceito Aprovado"));
    }
}
