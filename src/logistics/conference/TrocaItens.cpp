/*
 * Gives the stock figure and the quantity check for a substitute line, and saves the lines of one
 * loading. The first three functions only read or compute; GravarTrocaItens writes, in a fixed
 * order: loading lock, serving lock, stock row locks, then line by line the order check, the
 * history row, the item and its reservation. Orders touched are gathered in a set and revalued
 * once the lines are in. An Excecao raised on the way skips confirmar and is returned as its
 * message.
 */
#include "logistics/conference/TrocaItens.h"

#include "logistics/conference/SeparacaoPedido.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/session/Sessao.h"
#include "framework/business/ExpressoesEstoque.h"
#include "registers/products/records/ReservaEstoque.h"

#include <set>

// A packaging with no uvessegcod is matched by its own uvecod. When several share the code, the
// one with the lowest uvecod supplies the figure; 7.9 units available give 7.
Decimal EstoqueDisponivelTroca(int empresa, int produto, int embalagem)
{
    return ValorDecimal(SelecionarValor(
        QStringLiteral("select trunc(") + ExpressaoEstoqueVenda(QStringLiteral("e"), QStringLiteral("u")) + QStringLiteral(") from uve u join est e on e.estempparcod = :0 and e.estprocod = u.uveprocod "
                       "where u.uveprocod = :1 and coalesce(u.uvessegcod, u.uvecod) = :2 order by u.uvecod limit 1"),
        QVariantList{empresa, produto, embalagem}));
}

// The first failing check gives the message. With a stock of 5, quantities 1 to 5 pass if whole;
// 0, 2.5 and 6 are each refused by a different check.
QString ValidarQuantidadeTroca(const Decimal &quantidade, const Decimal &estoque)
{
    if (!(quantidade > Decimal())) return QStringLiteral("A quantidade deve ser maior que zero!");
    if (quantidade.truncado(0) != quantidade) return QStringLiteral("A quantidade deve ser um número inteiro!");
    if (quantidade > estoque) return QStringLiteral("Essa quantidade é maior que a quantidade disponivel.");
    return QString();
}

Decimal EstoqueFiguraTroca(const Decimal &disponivel, const Decimal &multiplo, const std::vector<TLinhaTroca> &linhas,
                           const TLinhaTroca &atual)
{
    // The multiple is the divisor further down, so zero has to leave here.
    if (multiplo == Decimal()) return disponivel.truncado(0);
    // Both sums are in base units, because lines of one product may use different packagings; the
    // edited line enters both and so cancels out.
    Decimal todas, daLinha;
    for (const TLinhaTroca &l : linhas) {
        if (l.Produto != atual.Produto) continue;
        todas += l.Multiplo * l.Quantidade;
        if (l.Pedido == atual.Pedido && l.Embalagem == atual.Embalagem && l.ProdutoTrocado == atual.ProdutoTrocado
            && l.EmbalagemTrocada == atual.EmbalagemTrocada)
            daLinha += l.Multiplo * l.Quantidade;
    }
    // With 10 available at multiple 6, another line taking 12 base units and the edited one also
    // 12, this is 10 + (12 - 24) / 6 = 8. The result can drop below zero when the lines take more
    // than there is, and ValidarQuantidadeTroca then refuses any positive quantity.
    return (disponivel + (daLinha - todas) / multiplo).truncado(0);
}

namespace {

// The order's "TROCADO" history row, once per order: the open row of the current status is
// closed and a row with that status and the note opens.
void RegistrarTrocaHistorico(int empresa, int pedido)
{
    if (ExisteRegistro(QStringLiteral("select 1 from pvs where pvspvcod = :0 and pvsobs = 'TROCADO'"), pedido)) return;
    // Read before the update closes the row, as the same status selects the row to close and goes
    // into the new one.
    const QString status = ValorTexto(SelecionarValor(
        QStringLiteral("select pvspvsta from pvs where pvspvcod = :0 order by pvsdhi desc limit 1"), pedido));
    ExecutarComando(QStringLiteral("update pvs set pvsdhf = localtimestamp where pvspvcod = :0 and pvspvempparcod = :1 "
                                   "and pvspvsta = :2 and pvsdhf is null"),
                    QVariantList{pedido, empresa, status});
    ExecutarComando(QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, pvspvtccod, pvspvppcod) "
                                   "select :0, pvcod, :1, :2, localtimestamp, 'TROCADO', pvtccod, pvppcod from pv where pvcod = :3"),
                    QVariantList{empresa, ParceiroUsuarioLogado, status, pedido});
}

// Tries to add to an existing item first and inserts only when none matched. The update
// accumulates: 4 applied to an item of 10 leaves 14, and applying the line again leaves 18.
void AplicarLinhaTroca(int empresa, const TLinhaTroca &l)
{
    // GravarTrocaItens has already refused fractions, so for its lines this rounding changes
    // nothing.
    const Decimal inteira = l.Quantidade.arredondadoPar(0);
    const QVariant qtde = QVariant::fromValue(inteira);
    const int somadas = ExecutarComando(
        QStringLiteral("update pvi set pviqtde = pviqtde + :0, pviqtdeate = pviqtdeate + :1, pviqtdeatecar = pviqtdeatecar + :2, "
                       "pviqtdest = pviqtdest + :3 where pvipvcod = :4 and pvipvempparcod = :5 and pviprocod = :6 and pviuvessegcod = :7"),
        QVariantList{qtde, qtde, qtde, qtde, l.Pedido, empresa, l.Produto, l.Embalagem});
    // The new item takes the order's next pviseq (after 3 comes 4) and keeps the replaced item's
    // product, packaging and ordered quantity in pviprocodst, pviuvessegcodst and pviqtdest.
    if (somadas == 0) {
        // a new line priced like the replaced item; columns named one by one
        const int copiadas = ExecutarComando(
            QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvessegcod, pviuvecod, pviuveun, pviuvemult, "
                           "pviqtde, pviqtdeate, pviqtdeatecar, pvivv, pvivlven, pvivvate, pvivltab, pvi_val_vendido, pvidescflex, "
                           "pviprocodst, pviuvessegcodst, pviqtdest, pvicadusuparcod, pvicadhorario) "
                           "select pvipvcod, pvipvempparcod, (select coalesce(max(pviseq), 0) + 1 from pvi x where x.pvipvcod = r.pvipvcod), "
                           ":0, :1, :2, :3, :4, :5, :6, :7, pvivv, pvivlven, pvivvate, pvivltab, pvi_val_vendido, pvidescflex, "
                           "pviprocod, pviuvessegcod, pviqtde, :8, localtimestamp "
                           "from pvi r where r.pvipvcod = :9 and r.pvipvempparcod = :10 and r.pviprocod = :11 and r.pviuvessegcod = :12 "
                           "order by pviseq limit 1"),
            QVariantList{l.Produto, l.Embalagem, l.Embalagem, l.Unidade, QVariant::fromValue(l.Multiplo.arredondadoPar(0)), qtde, qtde,
                         qtde, ParceiroUsuarioLogado, l.Pedido, empresa, l.ProdutoTrocado, l.EmbalagemTrocada});
        // No row copied means the order does not hold the replaced item, so there is no price to
        // take; raising drops the lines applied earlier too.
        if (copiadas == 0) throw Excecao(QStringLiteral("Item do pedido %1 não encontrado.").arg(l.Pedido));
    }
    // reserved as written: whole quantity times the packaging's multiple
    MarcarReservaGravadaNaTransacao();
    // estqtderes is in base units: 3 of a packaging with multiple 12 add 36.
    ExecutarComando(QStringLiteral("update est set estqtderes = estqtderes + :0 where estempparcod = :1 and estprocod = :2"),
                    QVariantList{QVariant::fromValue(l.Multiplo * inteira), empresa, l.Produto});
}

} // namespace

QString GravarTrocaItens(int empresa, int carregamento, const std::vector<TLinhaTroca> &linhas)
{
    try {
        TTransacaoAtomica transacao;
        // Selected for its row lock alone, so two exchanges of the same loading run one after the
        // other.
        SelecionarValor(QStringLiteral("select carcod from car where carcod = :0 and carempparcod = :1 for update"),
                        QVariantList{carregamento, empresa});
        // the stock rows the lines reserve on, in ascending product order (the lock order of
        // every writer of est), before the lines move them one by one
        QList<int> produtos;
        // This filter must stay equal to the one in the loop below: a line that reserves stock
        // needs its product in the list being locked.
        for (const TLinhaTroca &l : linhas)
            if (l.Quantidade > Decimal()) produtos << l.Produto;
        // the exchanged lines hold stock no serving saw: the company's serving lock first
        TravarAtendimentoEmpresa(empresa);
        TravarEstoqueProdutos(empresa, produtos);
        std::set<int> pedidos;
        for (const TLinhaTroca &l : linhas) {
            // Placed ahead of the quantity tests, so even a line with quantity 0 is refused when
            // its order is not on this loading.
            if (!ExisteRegistro(QStringLiteral("select 1 from pv where pvcod = :0 and pvempparcod = :1 and pvcarcod = :2"),
                                QVariantList{l.Pedido, empresa, carregamento}))
                throw Excecao(QStringLiteral("O pedido %1 não pertence a este carregamento.").arg(l.Pedido));
            // Checked again because ValidarQuantidadeTroca is not called here, and the rounding in
            // AplicarLinhaTroca would otherwise save a quantity other than the one received.
            if (l.Quantidade.truncado(0) != l.Quantidade) throw Excecao(QStringLiteral("A quantidade deve ser um número inteiro!"));
            // Zero and negative whole quantities are skipped without an error, and their orders
            // get neither a history row nor a new value.
            if (!(l.Quantidade > Decimal())) continue;
            RegistrarTrocaHistorico(empresa, l.Pedido);
            AplicarLinhaTroca(empresa, l);
            pedidos.insert(l.Pedido);
        }
        // Waits for the last line because the value is summed from the stored items; an order with
        // several lines is computed once.
        for (int pedido : pedidos) RecalcularValorSeparadoPedido(empresa, pedido);
        transacao.confirmar();
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return QString();
}
