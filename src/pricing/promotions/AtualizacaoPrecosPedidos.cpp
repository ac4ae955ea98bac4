/*
 * Builds the queries that list open orders and total their products, and reprices chosen orders
 * inside one transaction. For each order the repricing locks the header, reads the items, takes
 * each price from f_preco through a cache shared by the whole run, writes the lines and then
 * recomputes the total. Orders no longer open or being edited by another user are logged and
 * skipped, without stopping the rest.
 */
#include "pricing/promotions/AtualizacaoPrecosPedidos.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "sales/orders/PrecoLinhaPedido.h"

#include <map>
#include <tuple>

namespace {

// Needs the aliases seg, marcas and sseg, so any query using it must also append
// kJuncoesDescricao, which in turn expects pro and uve to be joined already. The coalesces matter
// because one null part would make the whole concatenation null.
const QString kDescricaoProduto = QStringLiteral(
    "trim(coalesce(seg.segdes, '') || ' ' || coalesce(marcas.marcasdes, '') || ' ' || coalesce(sseg.ssegdes, ''))");
const QString kJuncoesDescricao = QStringLiteral(
    " left join seg on seg.segcod = pro.prosegcod left join marcas on marcas.marcascod = pro.promarcascod "
    "left join sseg on sseg.ssegcod = uve.uvessegcod ");

QString textoAtuPrecPed2(const Decimal &d) { return d.paraTextoBR(2); }

using PrecoChave = std::tuple<int, int, int, int, int, int, int>;   // book, rep, customer, plan, charge type, product, packaging
// Keeps its defaults when f_preco returns no row; the caller recognises that case by a venda not
// above zero.
struct PrecoLido {
    Decimal tabela, venda, ipi, st;
    int promocao = 0;
};

} // namespace

// The text and valores belong together: the placeholders refer to the values appended here. The
// joins are inner, so an order lacking its customer, rep, charge type or plan is not listed.
QString SqlPedidosAtualizacaoPrecos(const TFiltroAtualizacaoPrecos &f, int empresa, QVariantList &valores)
{
    QString sql = QStringLiteral(
        "select pv.pvcod, pv.pvcliparcod as cliente, c.pardes as clides, cast(pv.pvdlanc as date) as pvdlanc, cast(pv.pvdprog as date) as pvdprog, "
        "pv.pvvt, tc.tccod, tc.tcdes, pp.ppcod, pp.ppdes, r.parcod as rcacod, r.pardes as rcades, pv.pvppcod, pv.pvparcod "
        "from pv join par c on c.parcod = pv.pvcliparcod join par r on r.parcod = pv.pvparcod "
        "join tc on tc.tccod = pv.pvtccod join pp on pp.ppcod = pv.pvppcod "
        "where pv.pvempparcod = ");
    sql += ParametroSQL(valores, empresa);
    sql += QStringLiteral(" and pv.pvsta in ('AA', 'MP', 'FN')");
    const std::pair<const char *, int> filtros[] = {{"pv.pvcliparcod", f.cliente}, {"pv.pvppcod", f.plano},     {"pv.pvparcod", f.rca},
                                                    {"pv.pvtccod", f.cobranca},    {"pv.pvopnfcod", f.operacao}, {"pv.pvcarcod", f.carregamento}};
    for (const auto &[coluna, valor] : filtros) {
        // Zero or a negative code means no filter on that column. Column names come from the fixed
        // list above and only the values are bound.
        if (valor <= 0) continue;
        sql += QStringLiteral(" and ") + QString::fromLatin1(coluna) + QStringLiteral(" = ");
        sql += ParametroSQL(valores, valor);
    }
    // Both days count: with inicio and fim on the same day the range runs from 00:00:00 to
    // 23:59:59 of it. Filtering by pvdprog drops orders where that date is null.
    if (!f.qualquerData) {
        sql += f.programacao ? QStringLiteral(" and cast(pv.pvdprog as timestamp) between cast(") : QStringLiteral(" and cast(pv.pvdlanc as timestamp) between cast(");
        sql += ParametroSQL(valores, f.inicio.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
        sql += QStringLiteral(" as timestamp) and cast(");
        sql += ParametroSQL(valores, f.fim.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59"));
        sql += QStringLiteral(" as timestamp)");
    }
    sql += QStringLiteral(" order by pv.pvcod");
    return sql;
}

// Expects the order codes as one integer array in :0. The min() settles on one description when a
// product's packagings give different ones. Sums and averages run over item lines: lines of 10 and
// 14 give valor 24, qtde_pedidos 2 and valor_medio 12.
QString SqlProdutosAtualizacaoPrecos()
{
    return QStringLiteral("select pvi.pviprocod as procod, min(") + kDescricaoProduto +
           QStringLiteral(") as descricao, sum(pvi.pvivv) as valor, count(*) as qtde_pedidos, sum(pvi.pvivv) / count(*) as valor_medio "
                          "from pvi join pro on pro.procod = pvi.pviprocod left join uve on uve.uvecod = pvi.pviuvecod") + kJuncoesDescricao +
           QStringLiteral("where pvi.pvipvcod = any(cast(:0 as integer[])) group by pvi.pviprocod order by pvi.pviprocod");
}

// Orders are handled in the sequence given, and a code repeated in pedidos is processed and
// counted again. Skipped codes go to r.pulados.
TResultadoAtualizacaoPrecos AtualizarPrecosPedidos(const QList<int> &pedidos, int empresa, int usuario, const TRegistroLog &log)
{
    TResultadoAtualizacaoPrecos r;
    std::map<PrecoChave, PrecoLido> precos;
    TTransacaoAtomica transacao;
    for (int pedido : pedidos) {
        log(QStringLiteral("Atualizando pedido: ") + QString::number(pedido));
        // The status is checked again because the order may have changed since it was listed. The
        // row lock lasts until the transaction ends, so nobody can alter the header between this
        // check and the new total.
        auto cab = AbrirConsulta(QStringLiteral("select coalesce(pvusuparcodalterando, 0) as alterando, pvcliparcod, coalesce(pvparcod, 0) as rca, "
                                                "coalesce(pvppcod, 0) as plano, coalesce(pvtccod, 0) as tc, coalesce(f_livro_do_cliente(pvcliparcod, pvempparcod), 0) as livro "
                                                "from pv where pvcod = :0 and pvempparcod = :1 and pvsta in ('AA', 'MP', 'FN') for update"),
                                 {pedido, empresa});
        if (cab->vazia()) {
            log(QStringLiteral("Pedido ") + QString::number(pedido) + QStringLiteral(" não está mais em aberto: não atualizado."));
            r.pulados << pedido;
            log(QString(76, QLatin1Char('-')));
            continue;
        }
        const int alterando = cab->inteiro(QStringLiteral("alterando"));
        // Zero means nobody is editing, and the user's own edit does not block: with usuario 7, an
        // alterando of 7 goes on and 9 is skipped.
        if (alterando > 0 && alterando != usuario) {
            log(QStringLiteral("Pedido ") + QString::number(pedido) + QStringLiteral(" em edição por outro usuário (") +
                ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), alterando)) +
                QStringLiteral("): não atualizado."));
            r.pulados << pedido;
            log(QString(76, QLatin1Char('-')));
            continue;
        }
        TContextoItemPedido ctx;
        ctx.empresa = empresa;
        ctx.pedido = pedido;
        ctx.cliente = cab->inteiro(QStringLiteral("pvcliparcod"));
        ctx.rca = cab->inteiro(QStringLiteral("rca"));
        ctx.plano = cab->inteiro(QStringLiteral("plano"));
        ctx.cobranca = cab->inteiro(QStringLiteral("tc"));
        ctx.livro = cab->inteiro(QStringLiteral("livro"));
        // The left joins keep items whose packaging or description parts are missing, so they are
        // repriced too.
        auto itens = AbrirConsulta(QStringLiteral("select pvi.pviseq, pvi.pviprocod, pvi.pviuvecod, pvi.pviqtde, pvi.pvivv, ") + kDescricaoProduto +
                                       QStringLiteral(" as descricao from pvi join pro on pro.procod = pvi.pviprocod left join uve on uve.uvecod = pvi.pviuvecod") +
                                       kJuncoesDescricao + QStringLiteral("where pvi.pvipvcod = :0 and pvi.pvipvempparcod = :1 order by pvi.pviseq"),
                                   {pedido, empresa});
        const bool temItens = !itens->vazia();
        for (itens->primeiro(); !itens->eof(); itens->proximo()) {
            const int produto = itens->inteiro(QStringLiteral("pviprocod"));
            const int embalagem = itens->inteiro(QStringLiteral("pviuvecod"));
            log(QStringLiteral("produto: ") + QString::number(produto) + QStringLiteral(" - ") + itens->texto(QStringLiteral("descricao")));
            // one price per context, product and packaging in the run (f_preco is stable)
            const PrecoChave chave{ctx.livro, ctx.rca, ctx.cliente, ctx.plano, ctx.cobranca, produto, embalagem};
            // The company is left out of the key because it is the same for the whole run. Two
            // orders of one customer with equal book, rep, plan and charge type share a lookup,
            // while a different plan reads again.
            auto achado = precos.find(chave);
            if (achado == precos.end()) {
                PrecoLido lido;
                // The product goes in twice, as text for the function's argument and as a number
                // to filter its rows; fprembcod then picks the packaging. Only the table price is
                // rounded here.
                auto preco = AbrirConsulta(QStringLiteral("select round(fprvltab, 2) as tab, fprvlven, fprindiceipi, coalesce(fprindicest, 0) as st, fprpromcod "
                                                          "from f_preco(:0, :1, :2, :3, :4, :5, null) where fprprocod = :6 and fprembcod = :7"),
                                           {ctx.livro, ctx.rca, ctx.cliente, ctx.plano, ctx.cobranca, QString::number(produto), produto, embalagem});
                if (!preco->vazia()) {
                    lido.tabela = preco->decimal(QStringLiteral("tab"));
                    lido.venda = preco->decimal(QStringLiteral("fprvlven"));
                    lido.ipi = preco->decimal(QStringLiteral("fprindiceipi"));
                    lido.st = preco->decimal(QStringLiteral("st"));
                    lido.promocao = preco->inteiro(QStringLiteral("fprpromcod"));
                }
                // A lookup without rows is stored as well, so an unpriced product is queried once
                // per key.
                achado = precos.emplace(chave, lido).first;
            }
            const PrecoLido &p = achado->second;
            // The line is left untouched, but the order goes on and its total is still recomputed.
            if (p.venda <= Decimal(0)) {
                log(QStringLiteral("produto sem preço no livro: mantido o preço ") + textoAtuPrecPed2(itens->decimal(QStringLiteral("pvivv"))));
                continue;
            }
            log(QStringLiteral("preço: ") + textoAtuPrecPed2(p.venda));
            // The quantity is the line's current one; prices, indexes and promotion come from the
            // lookup.
            GravarNovoPrecoLinha(ctx, {itens->inteiro(QStringLiteral("pviseq")), produto, itens->decimal(QStringLiteral("pviqtde")), p.tabela, p.venda,
                                       p.ipi, p.st, p.promocao});
        }
        // an order without items keeps its total
        if (temItens) ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
        // Read after f_pv_totais and in the same transaction, so the log shows the new total
        // before it is committed.
        log(QStringLiteral("preço final do pedido: ") +
            textoAtuPrecPed2(ValorDecimal(SelecionarValor(QStringLiteral("select pvvtate from pv where pvcod = :0 and pvempparcod = :1"), {pedido, empresa}))));
        log(QString(76, QLatin1Char('-')));
        // Counts every order that was not skipped, even one without items or whose lines all kept
        // their price.
        ++r.atualizados;
    }
    // Confirmed once, after the last order, so the run's changes are committed together.
    // Confirming inside the loop would release the locks early and leave a partial run stored if a
    // later order failed.
    transacao.confirmar();
    return r;
}
