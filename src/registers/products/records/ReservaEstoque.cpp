/*
 * Runs the server-side steps that keep reserved stock right: recomputing it after a commit,
 * marking a transaction that writes it directly, and taking the locks before stock is served or
 * moved.
 */
#include "registers/products/records/ReservaEstoque.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/db/PassoAposConfirmar.h"

void RecalcularReservaEmpresaAposGravar(int empresa)
{
    // The company is captured by value because the step runs after this method may have returned.
    ExecutarAposConfirmar(QStringLiteral("Reserva de estoque da empresa %1").arg(empresa),
                          [empresa] { ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), empresa); });
}

// The last argument of set_config limits the setting to the current transaction. The update then
// reopens only marks written under this transaction's id.
void MarcarReservaGravadaNaTransacao()
{
    // the marks of this transaction's changes, those written before and after, ask for the
    // products to be recomputed
    ExecutarComando(QStringLiteral("select set_config('zorvane.reserva_direta', 'S', true)"));
    ExecutarComando(QStringLiteral("update est_reserva_pendente set erpservido = false where erptransacao = pg_current_xact_id() and erpservido"));
}

void TravarAtendimentoEmpresa(int empresa)
{
    ExecutarComando(QStringLiteral("select f_travar_atendimento(:0)"), empresa);
}

void TravarEstoqueProdutos(int empresa, const QList<int> &produtos)
{
    if (produtos.isEmpty()) return;
    ExecutarComando(QStringLiteral("select 1 from est where estempparcod = :0 and estprocod = any(cast(:1 as integer[])) order by estprocod for update"),
                    {empresa, ArrayInteirosSQL(produtos)});
}
