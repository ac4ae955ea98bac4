/*
 * Checks that batches add up to their items and saves the loaded quantities of a loading in a
 * single transaction. The batch check touches only memory and runs first, so a mismatch costs no
 * lock. Inside the transaction the order matters: items and batches, then the orders' totals, then
 * the removal of orders left with nothing, which reads the quantities just written.
 */
#include "logistics/conference/DivergenciaCarregamento.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/session/Sessao.h"

QString ConferirLotesDivergencia(const std::vector<TItemDivergencia> &itens)
{
    const QString quebra = QStringLiteral("\r\n");
    QString texto;
    for (size_t i = 0; i < itens.size(); ++i) {
        const TItemDivergencia &item = itens[i];
        // An item without batches has nothing to compare and is passed over, whatever its
        // quantity.
        if (!item.Lotes.empty()) {
            Decimal lotes;
            for (const TLoteDivergencia &l : item.Lotes) lotes += l.Quantidade;
            if (lotes != item.Quantidade)
                texto += quebra + QStringLiteral("Produto :") + item.Descricao + quebra + QStringLiteral("Qtde    :")
                    + item.Quantidade.paraTextoBR(2) + quebra + QStringLiteral("Lotes   :") + lotes.paraTextoBR(2);
        }
        // The end of the list is tested first, so the next item is never read past it. Only
        // neighbours are compared, which is why the items must come grouped by product and
        // packaging.
        const bool fimProduto = i + 1 == itens.size() || itens[i + 1].Produto != item.Produto
            || itens[i + 1].Embalagem != item.Embalagem;
        // The text is returned at the end of a product, not at the first mismatch: if two orders
        // of one product are wrong both are listed, and later products wait for the next attempt.
        if (fimProduto && !texto.isEmpty()) return texto;
    }
    return texto;
}

QString GravarDivergenciaCarregamento(int empresa, int carregamento, const std::vector<TItemDivergencia> &itens)
{
    const QString lotes = ConferirLotesDivergencia(itens);
    if (!lotes.isEmpty()) return lotes;
    try {
        TTransacaoAtomica transacao;
        // Read for its lock, not its value: another save of the same loading waits here until this
        // transaction ends.
        SelecionarValor(QStringLiteral("select carcod from car where carcod = :0 and carempparcod = :1 for update"),
                        QVariantList{carregamento, empresa});
        for (const TItemDivergencia &i : itens) {
            const QVariant qtde = QVariant::fromValue(i.Quantidade);
            // Read again under the lock rather than taken from the caller, and only for an order
            // that is still in this loading.
            const Decimal atendida = ValorDecimal(SelecionarValor(
                QStringLiteral("select pviqtdeate from pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod "
                               "where pvipvcod = :0 and pvipvempparcod = :1 and pviprocod = :2 and pviuvecod = :3 and pvcarcod = :4"),
                QVariantList{i.Pedido, empresa, i.Produto, i.Embalagem, carregamento}));
            // The exception leaves the block before confirmar, so items already updated in this
            // loop are not kept.
            if (i.Quantidade.negativo() || i.Quantidade > atendida)
                throw Excecao(QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde. atendida no pedido."));
            // "is distinct from" also compares nulls: a stored null against a new 0 is a change,
            // which "<>" would miss. Unchanged rows keep their former user, time and action. The
            // quantity is passed three times, once for each placeholder.
            ExecutarComando(QStringLiteral("update pvi set pviqtdeatecar = :0, pvivltotal = round(:1 * pvivlven, 2), pvialtusuparcod = :2, "
                                           "pvialthorario = localtimestamp, pviacao = 'ALTERADO PELO LANCAMENTO DE DIVERGENCIAS' "
                                           "where pvipvcod = :3 and pvipvempparcod = :4 and pviprocod = :5 and pviuvecod = :6 "
                                           "and pviqtdeatecar is distinct from :7"),
                            QVariantList{qtde, qtde, ParceiroUsuarioLogado, i.Pedido, empresa, i.Produto, i.Embalagem, qtde});
            for (const TLoteDivergencia &l : i.Lotes)
                ExecutarComando(QStringLiteral("update pvilote set pviloteqtdeatecar = :0, pvilotealtusuparcod = :1, "
                                               "pvilotealthorario = localtimestamp where pvilotepvipvcod = :2 and pvilotepvempparcod = :3 "
                                               "and pviloteprocod = :4 and pviloteuvecod = :5 and pvilotelotecod = :6 "
                                               "and pviloteqtdeatecar is distinct from :7"),
                                QVariantList{QVariant::fromValue(l.Quantidade), ParceiroUsuarioLogado, i.Pedido, empresa, i.Produto,
                                             i.Embalagem, l.Lote, QVariant::fromValue(l.Quantidade)});
        }
        // Has to run before the next command, which clears pvcarcod and would put the removed
        // orders out of reach of this condition.
        ExecutarComando(QStringLiteral("update pv set pvvltotalatecar = coalesce((select sum(pvivlven * pviqtdeatecar) from pvi "
                                       "where pvipvcod = pv.pvcod and pvipvempparcod = pv.pvempparcod), 0) "
                                       "where pvcarcod = :0 and pvempparcod = :1"),
                        QVariantList{carregamento, empresa});
        // The right-hand sides see the row as it was, so pvcarcodorig receives the loading
        // although pvcarcod becomes 0 in the same command. The "exists" keeps an order without
        // items in the loading, since its sum would also be 0. The note is cut at 254 characters.
        ExecutarComando(QStringLiteral(
                            "update pv set pvsta = 'AP', pvcarcodorig = pvcarcod, pvcarcod = 0, "
                            "pvobsmapa = left(coalesce(pvobsmapa, '') || '- Pedido removido automaticamente do carregamento  pela rotina de "
                            "lançamento de divergência.', 254) "
                            "where pvcarcod = :0 and pvempparcod = :1 and pvsta not in ('AP', 'EX', 'FT', 'FN') "
                            "and exists (select 1 from pvi where pvipvcod = pv.pvcod and pvipvempparcod = pv.pvempparcod) "
                            "and (select coalesce(sum(pviqtdeatecar), 0) from pvi where pvipvcod = pv.pvcod "
                            "and pvipvempparcod = pv.pvempparcod) <= 0"),
                        QVariantList{carregamento, empresa});
        transacao.confirmar();
    } catch (const Excecao &e) {
        // Only Excecao becomes a returned message; any other exception type passes on to the
        // caller.
        return e.mensagem();
    }
    return QString();
}
