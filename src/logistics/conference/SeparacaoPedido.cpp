/*
 * Writes the loaded quantities of an order's items under a lock on the order row, then derives the
 * order's totals from the stored rows. Both saves open a transaction, call GravarQtdesSeparadas
 * first and confirm last; a refusal travels as an Excecao, so it leaves before confirmar and comes
 * back as the returned text. The two saves keep different totals: the divergence save rewrites
 * pvivltotal and pvvltotalatecar, the confirmation rewrites pvvtatecar.
 */
#include "logistics/conference/SeparacaoPedido.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"

QString ValidarQtdeSeparada(const Decimal &atendida, const Decimal &carregada)
{
    if (carregada.negativo())
        return QStringLiteral("A quantidade atendida no carregamento não pode ser negativa.");
    if (carregada > atendida)
        return QStringLiteral("A quantidade atendida no carregamento não pode ser maior que a qtde. atendida no pedido.");
    return QString();
}

// A null or zero pvivvate falls back to pvivlven, and an order without items gets 0. Rounding each
// line before the sum matters: two lines worth 1.005 give 1.01 + 1.01 = 2.02, not 2.01.
void RecalcularValorSeparadoPedido(int empresa, int pedido)
{
    // the older unit value when the line has one, else the current one; rounded per line
    ExecutarComando(QStringLiteral("update pv set pvvtatecar = coalesce((select sum(round(pviqtdeatecar * case when pvivvate > 0 "
                                   "then pvivvate else pvivlven end, 2)) from pvi where pvipvcod = pv.pvcod "
                                   "and pvipvempparcod = pv.pvempparcod), 0) where pvcod = :0 and pvempparcod = :1"),
                    QVariantList{pedido, empresa});
}

namespace {

// Writes each item's loaded quantity after checking it against the served one read under
// the order's lock; raises the first refusal.
void GravarQtdesSeparadas(int empresa, int pedido, const std::vector<TQtdeSeparada> &itens, bool comTotal)
{
    // The value read is not used; the select is there for the row lock, held until the transaction
    // ends. A second save of the same order waits here, so its checks run on what the first one
    // left.
    SelecionarValor(QStringLiteral("select pvcod from pv where pvcod = :0 and pvempparcod = :1 for update"),
                    QVariantList{pedido, empresa});
    for (const TQtdeSeparada &i : itens) {
        // Embalagem is matched with pviuvecod here, whereas the exchange in TrocaItens.cpp matches
        // pviuvessegcod: the two codes are not interchangeable between the callers.
        const Decimal atendida = ValorDecimal(SelecionarValor(
            QStringLiteral("select pviqtdeate from pvi where pvipvcod = :0 and pvipvempparcod = :1 and pviprocod = :2 and pviuvecod = :3"),
            QVariantList{pedido, empresa, i.Produto, i.Embalagem}));
        const QString erro = ValidarQtdeSeparada(atendida, i.Quantidade);
        // Items ahead of the refused one are already updated by now; raising, rather than
        // skipping, is what makes them be undone with the caller's transaction.
        if (!erro.isEmpty()) throw Excecao(erro);
        // The quantity is bound twice in the first form because :0 and :1 are separate
        // placeholders. With 3 loaded at a pvivlven of 2.50, pvivltotal becomes 7.50; the second
        // form leaves pvivltotal as it was.
        ExecutarComando(comTotal
                            ? QStringLiteral("update pvi set pviqtdeatecar = :0, pvivltotal = round(:1 * pvivlven, 2) "
                                             "where pvipvcod = :2 and pvipvempparcod = :3 and pviprocod = :4 and pviuvecod = :5")
                            : QStringLiteral("update pvi set pviqtdeatecar = :0 "
                                             "where pvipvcod = :1 and pvipvempparcod = :2 and pviprocod = :3 and pviuvecod = :4"),
                        comTotal ? QVariantList{QVariant::fromValue(i.Quantidade), QVariant::fromValue(i.Quantidade), pedido,
                                                empresa, i.Produto, i.Embalagem}
                                 : QVariantList{QVariant::fromValue(i.Quantidade), pedido, empresa, i.Produto, i.Embalagem});
    }
}

} // namespace

namespace {

// The items of the order whose batches do not add up to their loaded quantity, as the lines
// of the batch check; empty when every item with batches adds up.
QString LotesDivergentesPedido(int empresa, int pedido)
{
    const QString quebra = QStringLiteral("\r\n");
    QString texto;
    // The condition l.n > 0 drops items that have no batch rows, so 5 loaded without batches
    // passes, while batches of 2 and 2 against 5 are listed. Nulls count as 0 on both sides, and
    // the left join keeps an item whose product is not registered.
    const auto q = AbrirConsulta(
        QStringLiteral("select coalesce(prodes, '') as prodes, coalesce(pviqtdeatecar, 0) as qtde, l.lotes from pvi"
                       " join lateral (select sum(coalesce(pviloteqtdeatecar, 0)) as lotes, count(*) as n from pvilote"
                       "   where pvilotepvipvcod = pvipvcod and pvilotepvempparcod = pvipvempparcod"
                       "     and pviloteprocod = pviprocod and pviloteuvecod = pviuvecod) l on l.n > 0"
                       " left join pro on procod = pviprocod"
                       " where pvipvcod = :0 and pvipvempparcod = :1 and l.lotes <> coalesce(pviqtdeatecar, 0)"
                       " order by pviseq, pviprocod, pviuvecod"),
        QVariantList{pedido, empresa});
    // Each item adds three lines, each led by the break, so a non-empty text starts with a line
    // break.
    for (q->primeiro(); !q->eof(); q->proximo())
        texto += quebra + QStringLiteral("Produto :") + q->texto(QStringLiteral("prodes")).trimmed() + quebra + QStringLiteral("Qtde    :")
            + q->decimal(QStringLiteral("qtde")).paraTextoBR(2) + quebra + QStringLiteral("Lotes   :")
            + q->decimal(QStringLiteral("lotes")).paraTextoBR(2);
    return texto;
}

} // namespace

// Items go first and batches second, because the batch check reads both back from the tables
// within the same transaction and must see the new values.
QString GravarDivergenciaPedido(int empresa, int pedido, const std::vector<TQtdeSeparada> &itens, const std::vector<TLoteSeparado> &lotes)
{
    try {
        TTransacaoAtomica transacao;
        GravarQtdesSeparadas(empresa, pedido, itens, true);
        if (!lotes.empty()) {
            const QVariant agora = SelecionarValor(QStringLiteral("select localtimestamp"));
            for (const TLoteSeparado &l : lotes) {
                // Only the sign is checked per batch. The upper limit follows from the later sum
                // check: non-negative batches that add up to the item's loaded quantity cannot
                // exceed it.
                if (l.Quantidade.negativo())
                    throw Excecao(QStringLiteral("A quantidade atendida no carregamento não pode ser negativa."));
                const QVariant qtde = QVariant::fromValue(l.Quantidade);
                // "is distinct from" compares nulls as values: a batch going from null to 0 is
                // written and stamped, one already at 5 and saved as 5 matches no row and keeps
                // its previous user and time.
                ExecutarComando(QStringLiteral("update pvilote set pviloteqtdeatecar = :0, pvilotealtusuparcod = :1, pvilotealthorario = :2"
                                               " where pvilotepvipvcod = :3 and pvilotepvempparcod = :4 and pviloteprocod = :5"
                                               " and pviloteuvecod = :6 and pvilotelotecod = :7 and pviloteqtdeatecar is distinct from :8"),
                                QVariantList{qtde, ParceiroUsuarioLogado, agora, pedido, empresa, l.Produto, l.Embalagem, l.Lote, qtde});
            }
        }
        // item and batches agree, whatever this save carried
        const QString divergentes = LotesDivergentesPedido(empresa, pedido);
        // Raised instead of returned, so that the writes above are left unconfirmed.
        if (!divergentes.isEmpty()) throw Excecao(divergentes);
        // Runs after the item updates and sums the whole order, including items this call did not
        // carry, with the pvivltotal they already had.
        ExecutarComando(QStringLiteral("update pv set pvvltotalatecar = coalesce((select sum(pvivltotal) from pvi "
                                       "where pvipvcod = pv.pvcod and pvipvempparcod = pv.pvempparcod), 0) "
                                       "where pvcod = :0 and pvempparcod = :1"),
                        QVariantList{pedido, empresa});
        transacao.confirmar();
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return QString();
}

QString ConfirmarSeparacaoPedido(int empresa, int pedido, const std::vector<TQtdeSeparada> &itens)
{
    try {
        TTransacaoAtomica transacao;
        GravarQtdesSeparadas(empresa, pedido, itens, false);
        ExecutarComando(QStringLiteral("update pv set pvusuparcod = :0, pvhorarioacao = localtimestamp, pvsta = 'MT' "
                                       "where pvcod = :1 and pvempparcod = :2"),
                        QVariantList{FuncionarioUsuarioLogado(), pedido, empresa});
        // Has to follow GravarQtdesSeparadas, since the value is computed from the pviqtdeatecar
        // stored in pvi and not from the list received.
        RecalcularValorSeparadoPedido(empresa, pedido);
        transacao.confirmar();
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return QString();
}
