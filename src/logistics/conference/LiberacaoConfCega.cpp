/*
 * Writes the outcome of a blind conference to the database. GravarLiberacaoConferencia opens the
 * transaction, locks the loading or order row, stores the corrected loaded quantities and then
 * runs the release; a loading's release sets its own flag and repeats the order release for each
 * order that serves something. Each order release recomputes totals from the loaded quantities in
 * pvi and then realigns the batches, so those quantities must be stored first. The other functions
 * open no transaction and let database errors pass to whoever called them.
 */
#include "logistics/conference/LiberacaoConfCega.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/session/Sessao.h"

#include <exception>

// Loaded value and item totals are both computed from pviqtdeatecar as it stands in the table, so
// the quantities must be final before this call. The order's value is the sum of the unrounded
// products, and 0 for an order without items. For the items, a price of 2.335 times 3 gives 7.005,
// which rounds to 7.01; a stored 7.01 counts as unchanged, and the row keeps its previous user,
// time and action.
void LiberarPedidoConferido(int empresa, int pedido, int volume, const QString &acao)
{
    ExecutarComando(QStringLiteral(
                        "update pv set pv_conf_cega_liberado = 'S', pvvol = :0, "
                        "pvvltotalatecar = coalesce((select sum(pvivlven * pviqtdeatecar) from pvi "
                        "where pvipvcod = pv.pvcod and pvipvempparcod = pv.pvempparcod), 0) "
                        "where pvempparcod = :1 and pvcod = :2"),
                    QVariantList{volume, empresa, pedido});
    // the stored total has two places: an item is rewritten only when its rounded total moves
    ExecutarComando(QStringLiteral(
                        "update pvi set pvivltotal = pvivlven * pviqtdeatecar, pvialtusuparcod = :0, "
                        "pvialthorario = localtimestamp, pviacao = :1 "
                        "where pvipvempparcod = :2 and pvipvcod = :3 "
                        "and round(pvivlven * pviqtdeatecar, 2) <> pvivltotal"),
                    QVariantList{ParceiroUsuarioLogado, QStringLiteral("ATUALIZACAO DE VALOR TOTAL - ") + acao,
                                 empresa, pedido});
    // Last, because the batches are measured against the item's loaded quantity.
    AcompanharLotesDoPedido(empresa, pedido);
}

// With batches of 10, 5 and 8 and an item loaded with 12, the running sum of the earlier batches
// gives 10, then 2, then 0. Loaded with 30, the batches fill to 10, 5 and 8, and the missing 7
// goes to the highest batch code, which ends with 15. Items with a null loaded quantity are left
// out. The closing "is distinct from" also handles a null old value and keeps the user and time
// stamp off batches whose quantity does not change.
void AcompanharLotesDoPedido(int empresa, int pedido)
{
    // an item whose batches no longer add up to its loaded quantity: the batches, in code order,
    // are filled up to their own quantity until the item's is reached; what is left over (batches
    // holding less than the item) goes to the last one. Batches that add up stay as they are.
    ExecutarComando(QStringLiteral(
                        "update pvilote l set pviloteqtdeatecar = n.novo, pvilotealtusuparcod = :0, pvilotealthorario = localtimestamp "
                        "from (select b.pvilotepvipvcod, b.pvilotepvempparcod, b.pviloteprocod, b.pviloteuvecod, b.pvilotelotecod, "
                        "greatest(0, least(b.pviloteqtde, i.pviqtdeatecar - coalesce(sum(b.pviloteqtde) over (w rows between "
                        "unbounded preceding and 1 preceding), 0))) "
                        "+ case when row_number() over (partition by b.pviloteprocod, b.pviloteuvecod order by b.pvilotelotecod desc) = 1 "
                        "then greatest(0, i.pviqtdeatecar - sum(b.pviloteqtde) over (partition by b.pviloteprocod, b.pviloteuvecod)) "
                        "else 0 end as novo "
                        "from pvilote b join pvi i on i.pvipvcod = b.pvilotepvipvcod and i.pvipvempparcod = b.pvilotepvempparcod "
                        "and i.pviprocod = b.pviloteprocod and i.pviuvecod = b.pviloteuvecod "
                        "where b.pvilotepvempparcod = :1 and b.pvilotepvipvcod = :2 and i.pviqtdeatecar is not null "
                        "and i.pviqtdeatecar <> (select sum(s.pviloteqtdeatecar) from pvilote s where s.pvilotepvipvcod = b.pvilotepvipvcod "
                        "and s.pvilotepvempparcod = b.pvilotepvempparcod and s.pviloteprocod = b.pviloteprocod "
                        "and s.pviloteuvecod = b.pviloteuvecod) "
                        "window w as (partition by b.pviloteprocod, b.pviloteuvecod order by b.pvilotelotecod)) n "
                        "where l.pvilotepvipvcod = n.pvilotepvipvcod and l.pvilotepvempparcod = n.pvilotepvempparcod "
                        "and l.pviloteprocod = n.pviloteprocod and l.pviloteuvecod = n.pviloteuvecod and l.pvilotelotecod = n.pvilotelotecod "
                        "and l.pviloteqtdeatecar is distinct from n.novo"),
                    QVariantList{ParceiroUsuarioLogado, empresa, pedido});
}

// The test is on the served quantity pviqtdeate, not the loaded one, so an order whose loaded
// quantities were all corrected to 0 is still released and still needs a volume. Using exists
// gives each order once, however many items it has.
QList<int> PedidosComVolumeCarregamento(int empresa, int carregamento)
{
    auto q = AbrirConsulta(QStringLiteral(
                               "select pvcod from pv where pvempparcod = :0 and pvcarcod = :1 "
                               "and exists (select 1 from pvi where pvipvcod = pv.pvcod "
                               "and pvipvempparcod = pv.pvempparcod and pviqtdeate > 0) order by pvcod"),
                           QVariantList{empresa, carregamento});
    QList<int> pedidos;
    for (q->primeiro(); !q->eof(); q->proximo()) pedidos << q->inteiro(QStringLiteral("pvcod"));
    return pedidos;
}

namespace {

// The first entry for the order wins. A missing order gives 0, the same as an entered 0, and the
// validation refuses both.
int VolumeDoPedido(const QList<TPedidoVolume> &volumes, int pedido)
{
    for (const TPedidoVolume &v : volumes)
        if (v.Pedido == pedido) return v.Volume;
    return 0;
}

} // namespace

// No volume check is made here: an order absent from the list is stored with pvvol 0. Call
// ValidarVolumesCarregamento beforehand when that must not happen.
void LiberarCarregamentoConferido(int empresa, int carregamento, const QList<TPedidoVolume> &volumes,
                                  const QString &acao)
{
    ExecutarComando(QStringLiteral("update car set car_conf_cega_liberado = 'S' where carempparcod = :0 and carcod = :1"),
                    QVariantList{empresa, carregamento});
    for (int pedido : PedidosComVolumeCarregamento(empresa, carregamento))
        LiberarPedidoConferido(empresa, pedido, VolumeDoPedido(volumes, pedido), acao);
}

// Stops at the first order in code order, so the user is told of one missing volume at a time.
QString ValidarVolumesCarregamento(int empresa, int carregamento, const QList<TPedidoVolume> &volumes)
{
    for (int pedido : PedidosComVolumeCarregamento(empresa, carregamento))
        if (VolumeDoPedido(volumes, pedido) < 1)
            return QStringLiteral("Preencha o Volume do Pedido: ") + QString::number(pedido);
    return QString();
}

// A Carregamento above 0 decides the mode even when Pedido is also filled. In that mode the
// volumes come from Volumes and VolumePedido is ignored; in the order mode it is the reverse.
QString GravarLiberacaoConferencia(const TLiberacaoConfCega &l)
{
    const bool porCarregamento = l.Carregamento > 0;
    try {
        // Declared inside the try so that it is already destroyed, without having been confirmed,
        // when the handler builds the message.
        TTransacaoAtomica transacao;
        // The row lock lasts until the transaction ends, so a second release of the same loading
        // or order waits here before it writes any quantity.
        if (porCarregamento)
            SelecionarValor(QStringLiteral("select carcod from car where carempparcod = :0 and carcod = :1 for update"),
                            QVariantList{l.Empresa, l.Carregamento});
        else
            SelecionarValor(QStringLiteral("select pvcod from pv where pvempparcod = :0 and pvcod = :1 for update"),
                            QVariantList{l.Empresa, l.Pedido});
        // Must come before the release. If an item priced 10 is corrected from 5 to 4, the release
        // then stores 40; in the opposite order it would store 50.
        for (const TItemCarregado &i : l.Itens)
            ExecutarComando(QStringLiteral("update pvi set pviqtdeatecar = :0 where pvipvempparcod = :1 and pvipvcod = :2 "
                                           "and pviprocod = :3 and pviuvecod = :4"),
                            QVariantList{QVariant::fromValue(i.Quantidade), l.Empresa, i.Pedido, i.Produto, i.Embalagem});
        if (porCarregamento)
            LiberarCarregamentoConferido(l.Empresa, l.Carregamento, l.Volumes, l.Acao);
        else
            LiberarPedidoConferido(l.Empresa, l.Pedido, l.VolumePedido, l.Acao);
        transacao.confirmar();
    } catch (const Excecao &e) {
        // Only Excecao becomes a message; other exception types go on to the caller.
        return (porCarregamento ? QStringLiteral("Problema ao liberar Carregamento. ")
                                : QStringLiteral("Problema ao liberar Pedido. "))
            + e.mensagem();
    }
    return QString();
}
