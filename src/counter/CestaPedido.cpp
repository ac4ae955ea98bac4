/*
 * Reads a registered basket and turns the marked products into items of a stored order.
 * IncluirCestaNoPedido is the only writer here: it validates the choice, then removes the earlier
 * basket items if asked, and prices and stores each marked product inside one transaction. The
 * link between an order and its basket lives in pvi_cesta_id of the items, which
 * CestaLancadaPedido reads and the replacement step relies on.
 */
#include "counter/CestaPedido.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "counter/PVBalcao.h"
#include "sales/orders/ItemPedido.h"

#include <algorithm>

QString DescricaoCesta(int cesta)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select cesta_descricao from cesta where cesta_id = :0"), cesta));
}

std::vector<TProdutoCesta> ProdutosCesta(int cesta)
{
    std::vector<TProdutoCesta> r;
    // The inner join on pro leaves out basket rows whose product is not registered, while a
    // missing segment, brand or sub-segment only leaves its part of the description empty. Each
    // part needs its coalesce because joining text with null gives null for the whole description.
    auto q = AbrirConsulta(QStringLiteral("select ci_pro_id, cast(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, '') "
                                          "as varchar(254)) as prodes, ci_sseg_id, ci_qtde "
                                          "from cesta_item join pro on ci_cesta_id = :0 and ci_pro_id = procod "
                                          "left join seg on prosegcod = segcod left join marcas on promarcascod = marcascod "
                                          "left join sseg on ci_sseg_id = ssegcod order by ci_pro_id, ci_sseg_id"),
                           cesta);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TProdutoCesta p;
        p.produto = q->inteiro(QStringLiteral("ci_pro_id"));
        p.descricao = q->texto(QStringLiteral("prodes")).trimmed();
        p.subsegmento = q->inteiro(QStringLiteral("ci_sseg_id"));
        p.quantidade = q->inteiro(QStringLiteral("ci_qtde"));
        r.push_back(p);
    }
    return r;
}

int CestaLancadaPedido(int empresa, int pedido)
{
    // An order with items of baskets 3 and 7 answers 7, since only the highest code is returned.
    return ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(max(pvi_cesta_id), 0) from pvi "
                                                       "where pvipvcod = :0 and pvipvempparcod = :1 and pvi_cesta_id > 0"),
                                        {pedido, empresa}));
}

void ValidarEscolhaCesta(int cesta, int quantidade, const std::vector<TProdutoCesta> &produtos)
{
    if (cesta <= 0) throw Excecao(QStringLiteral("Escolha uma cesta."));
    if (quantidade <= 0) throw Excecao(QStringLiteral("Informe quantas cestas deseja incluir."));
    // An empty product list is refused here too, because none_of is true for an empty range.
    if (std::none_of(produtos.begin(), produtos.end(), [](const TProdutoCesta &p) { return p.marcado; }))
        throw Excecao(QStringLiteral("Marque os produtos que compõem a cesta."));
}

int EmbalagemProdutoCesta(int empresa, const TProdutoCesta &p)
{
    // A packaging without a company serves every company, but nulls last puts the company's own
    // one first; the lowest uvecod decides between equals.
    return ValorInteiro(SelecionarValor(QStringLiteral("select uvecod from uve where coalesce(uveestprocod, uveprocod) = :0 and uvessegcod = :1 "
                                                       "and coalesce(uveestempparcod, :2) = :3 order by uveestempparcod nulls last, uvecod limit 1"),
                                        {p.produto, p.subsegmento, empresa, empresa}));
}

void IncluirCestaNoPedido(int empresa, int pedido, int cesta, int quantidade, const std::vector<TProdutoCesta> &produtos, bool substituir)
{
    ValidarEscolhaCesta(cesta, quantidade, produtos);
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, empresa);
    TConfItemPedido conf = LerConfItemPedido(empresa);
    conf.uveRepetida = true;   // a basket product is a line of its own, never merged into a typed one
    const bool balcao = ctx.canal == QLatin1String("BL");
    TTransacaoAtomica transacao;
    if (substituir) {
        // The sequences are collected before anything is deleted, so the query is not being walked
        // while its rows go. Items of every basket are removed, not just those of the one
        // CestaLancadaPedido reports.
        auto q = AbrirConsulta(QStringLiteral("select pviseq from pvi where pvipvcod = :0 and pvipvempparcod = :1 and pvi_cesta_id > 0 order by pviseq"),
                               {pedido, empresa});
        std::vector<int> seqs;
        for (q->primeiro(); !q->eof(); q->proximo()) seqs.push_back(q->inteiro(QStringLiteral("pviseq")));
        for (const int s : seqs) ExcluirItemPedido(ctx, s);
    }
    for (const TProdutoCesta &p : produtos) {
        if (!p.marcado) continue;
        const int embalagem = EmbalagemProdutoCesta(empresa, p);
        LinhaPrecoItem preco;
        try {
            preco = CarregarPrecoProdutoBalcao(ctx, p.produto, embalagem);
        } catch (const Excecao &e) {
            // The reason is raised again with the product code, so the operator knows which of the
            // products failed. It leaves the function before confirmar, so products already stored
            // in this loop are not kept.
            throw Excecao(e.mensagem() + QStringLiteral("\r\nProduto: %1").arg(p.produto));
        }
        TItemDigitado item;
        item.produto = p.produto;
        item.embalagem = embalagem;
        // Three baskets of a product with quantity 12 give "36". The qint64 keeps the
        // multiplication from overflowing int.
        item.quantidadeTexto = QString::number(qint64(quantidade) * p.quantidade);
        item.tabela = preco.tabela;
        item.venda = preco.venda;
        item.percAplicado = PercentualAplicado(preco.tabela, preco.venda);
        const int seq = GravarLinhaItemPedido(ctx, conf, item, preco, false);
        // The item is stored first because its pviseq is known only afterwards. Without this mark
        // a later replacement would not find the line.
        ExecutarComando(QStringLiteral("update pvi set pvi_cesta_id = :0 where pvipvcod = :1 and pvipvempparcod = :2 and pviseq = :3"),
                        {cesta, pedido, empresa, seq});
    }
    // Runs after the loop, once all the new items are in the order, and only for the "BL" channel.
    if (balcao) AtualizarDescontoPedidoBalcao(ctx);
    ExecutarComando(QStringLiteral("update pv set pv_qtde_cestas = :0 where pvcod = :1 and pvempparcod = :2"), {quantidade, pedido, empresa});
    transacao.confirmar();
}
