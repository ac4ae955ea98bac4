/*
 * Reads one loading of one company into a tree of products, their order items and the batches of
 * each item, and flattens that tree again into the list to be saved. Three queries run in turn,
 * each hanging its rows on what the one before built: the first creates the products, the second
 * finds the product of each order item, the third finds the item of each batch. The totals are
 * computed from the items whenever asked, so they follow changes made to the tree.
 */
#include "logistics/conference/ItensDivergencia.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <map>
#include <tuple>

Decimal TProdutoDivergencia::Atendida() const
{
    Decimal s;
    for (const TLinhaDivergencia &l : Linhas) s += l.Atendida;
    return s;
}

// Item.Quantidade starts as the loaded quantity read, so this matches Carregada until a line is
// changed. With lines of 4 and 6 both are 10; once the 6 becomes 5 this gives 9 and Carregada
// stays 10.
Decimal TProdutoDivergencia::SomaCarregada() const
{
    Decimal s;
    for (const TLinhaDivergencia &l : Linhas) s += l.Item.Quantidade;
    return s;
}

// One value per line, in the order of Linhas, so an index here is also the index of the line.
std::vector<Decimal> TProdutoDivergencia::Atendidas() const
{
    std::vector<Decimal> r;
    for (const TLinhaDivergencia &l : Linhas) r.push_back(l.Atendida);
    return r;
}

std::vector<TProdutoDivergencia> CarregarDivergenciaCarregamento(int empresa, int carregamento)
{
    std::vector<TProdutoDivergencia> produtos;
    // Holds positions, not pointers: produtos reallocates as it grows, which would leave pointers
    // dangling.
    std::map<std::pair<int, int>, size_t> indice;
    // max() keeps the descriptive columns out of the grouping, so each product and packaging gives
    // one row. The sort is by address, then description; a product with no stock row has an empty
    // address.
    auto p = AbrirConsulta(
        QStringLiteral("select pviprocod, pviuvecod, coalesce(max(prodes), '') as prodes, coalesce(max(uvedes), '') as uvedes, "
                       "coalesce(max(estendresumido), '') as estendresumido, sum(coalesce(pviqtdeatecar, 0)) as carregada "
                       "from pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod "
                       "left join pro on procod = pviprocod left join uve on uveprocod = pviprocod and uvecod = pviuvecod "
                       "left join est on estempparcod = pvipvempparcod and estprocod = pviprocod "
                       "where pvcarcod = :0 and pvempparcod = :1 and pviqtdeate > 0 "
                       "group by pviprocod, pviuvecod order by 5, 3, pviprocod, pviuvecod"),
        {carregamento, empresa});
    for (p->primeiro(); !p->eof(); p->proximo()) {
        TProdutoDivergencia d;
        d.Produto = p->inteiro(QStringLiteral("pviprocod"));
        d.Embalagem = p->inteiro(QStringLiteral("pviuvecod"));
        d.Descricao = p->texto(QStringLiteral("prodes"));
        d.EmbalagemDes = p->texto(QStringLiteral("uvedes"));
        d.Endereco = p->texto(QStringLiteral("estendresumido"));
        d.Carregada = p->decimal(QStringLiteral("carregada"));
        indice[{d.Produto, d.Embalagem}] = produtos.size();
        produtos.push_back(d);
    }
    // Order, product and packaging lead to two positions: the product in produtos and the line in
    // its Linhas.
    std::map<std::tuple<int, int, int>, std::pair<size_t, size_t>> linhas;
    auto i = AbrirConsulta(QStringLiteral("select pvipvcod, pviprocod, pviuvecod, pvsta, pvcadhorario, pviqtde, pviqtdeate, "
                                          "coalesce(pviqtdeatecar, 0) as pviqtdeatecar "
                                          "from pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod "
                                          "where pvcarcod = :0 and pvempparcod = :1 and pviqtdeate > 0 order by pvipvcod, pviseq"),
                           {carregamento, empresa});
    for (i->primeiro(); !i->eof(); i->proximo()) {
        const auto onde = indice.find({i->inteiro(QStringLiteral("pviprocod")), i->inteiro(QStringLiteral("pviuvecod"))});
        if (onde == indice.end()) continue;
        TProdutoDivergencia &d = produtos[onde->second];
        TLinhaDivergencia l;
        l.Item.Pedido = i->inteiro(QStringLiteral("pvipvcod"));
        l.Item.Produto = d.Produto;
        l.Item.Embalagem = d.Embalagem;
        l.Item.Descricao = d.Descricao;
        l.Item.Quantidade = i->decimal(QStringLiteral("pviqtdeatecar"));
        l.Status = i->texto(QStringLiteral("pvsta"));
        l.Data = i->dataHora(QStringLiteral("pvcadhorario"));
        l.Pedida = i->decimal(QStringLiteral("pviqtde"));
        l.Atendida = i->decimal(QStringLiteral("pviqtdeate"));
        linhas[{l.Item.Pedido, d.Produto, d.Embalagem}] = {onde->second, d.Linhas.size()};
        d.Linhas.push_back(l);
    }
    auto b = AbrirConsulta(QStringLiteral("select pvilotepvipvcod, pviloteprocod, pviloteuvecod, pvilotelotecod, pviloteqtde, "
                                          "pviloteqtdeatecar, coalesce(lotedes, '') as lotedes from pvilote "
                                          "join pv on pvcod = pvilotepvipvcod and pvempparcod = pvilotepvempparcod "
                                          "left join lote on lotecod = pvilotelotecod "
                                          "where pvcarcod = :0 and pvempparcod = :1 order by pvilotepvipvcod, pvilotelotecod"),
                           {carregamento, empresa});
    for (b->primeiro(); !b->eof(); b->proximo()) {
        const auto onde = linhas.find({b->inteiro(QStringLiteral("pvilotepvipvcod")), b->inteiro(QStringLiteral("pviloteprocod")),
                                       b->inteiro(QStringLiteral("pviloteuvecod"))});
        // Unlike the two queries above, this one does not filter on the served quantity, so
        // batches of items that serve nothing can arrive here; they find no line and are dropped.
        if (onde == linhas.end()) continue;
        TLinhaDivergencia &l = produtos[onde->second.first].Linhas[onde->second.second];
        // The three lists grow together, so one index means the same batch in all of them; a batch
        // without a lote row still adds an empty description.
        l.Item.Lotes.push_back({b->inteiro(QStringLiteral("pvilotelotecod")), b->decimal(QStringLiteral("pviloteqtdeatecar"))});
        l.LotesDes << b->texto(QStringLiteral("lotedes"));
        l.LotesQtde.push_back(b->decimal(QStringLiteral("pviloteqtde")));
    }
    return produtos;
}

std::vector<TItemDivergencia> ItensParaGravar(const std::vector<TProdutoDivergencia> &produtos)
{
    std::vector<TItemDivergencia> itens;
    for (const TProdutoDivergencia &p : produtos)
        for (const TLinhaDivergencia &l : p.Linhas) itens.push_back(l.Item);
    return itens;
}
