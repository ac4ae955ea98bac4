/*
 * Keeps the item and expense lists of a proposal while it is edited, adds up their columns and
 * looks up products in the database for the entry fields. The list functions work only on the
 * lists handed to them and take the product, or the kind of expense, as the key, so a second entry
 * changes a row instead of adding one. The product search and the two list statements share one
 * set of joins, which fixes the order of their parameters. A lookup that finds nothing answers
 * std::nullopt and leaves the message to the caller.
 */
#include "purchasing/orders/importacao/ItensPropostaImportacao.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// A column the item does not carry reaches ValorDecimal as an invalid QVariant, the default that
// QMap::value returns.
Decimal valorColuna(const TItemPropostaImportacao &i, const char *coluna)
{
    return ValorDecimal(i.valores.value(QString::fromLatin1(coluna)));
}

// the supplier's products in the company, with their packagings available for entries; the
// pattern or code comes first (":0"), then company, company and supplier, each bound by its place
QString juncoesFornecedor()
{
    // These are inner joins: a product without a packaging marked 'S', an est row of the company
    // or an fpe row of the supplier drops out, and a product with three such packagings comes back
    // at least three times. The text begins and ends with a space because callers put it between
    // two pieces of SQL.
    return QStringLiteral(" join uve on uveprocod = procod and uvedispentr = 'S' "
                          "join est on estprocod = procod and estempparcod = :1 "
                          "join fpe on fpeprocod = procod and fpeempparcod = :2 and fpeforparcod = :3 ");
}

} // namespace

int PosicaoItemDoProduto(const QList<TItemPropostaImportacao> &itens, int produto)
{
    for (int k = 0; k < itens.size(); ++k)
        if (itens.at(k).produto == produto) return k;
    return -1;
}

int IncluirOuAlterarItem(QList<TItemPropostaImportacao> &itens, const TItemPropostaImportacao &item)
{
    // The product alone is the key, so the same product in another packaging also replaces the
    // existing row.
    const int k = PosicaoItemDoProduto(itens, item.produto);
    if (k >= 0) {
        // The whole row is replaced, `valores` included: a caller that changes one field must hand
        // in the item with its other columns filled.
        itens[k] = item;
        return k;
    }
    itens << item;
    return int(itens.size()) - 1;
}

void ExcluirItem(QList<TItemPropostaImportacao> &itens, int posicao)
{
    // A position outside the list is ignored, so the -1 of PosicaoItemDoProduto may be passed on
    // directly.
    if (posicao >= 0 && posicao < itens.size()) itens.removeAt(posicao);
}

void IncluirOuAlterarDespesa(QList<TDespesaPropostaImportacao> &despesas, const TDespesaPropostaImportacao &despesa)
{
    // Only exchange and value are copied. Overwriting the row would lose its code, and with code 0
    // the save would take a stored expense for a new one.
    for (TDespesaPropostaImportacao &d : despesas)
        if (d.tipo == despesa.tipo) {
            d.cambio = despesa.cambio;
            d.valor = despesa.valor;
            return;
        }
    despesas << despesa;
}

Decimal TotalDespesas(const QList<TDespesaPropostaImportacao> &despesas)
{
    Decimal t;
    for (const TDespesaPropostaImportacao &d : despesas) t += d.valor;
    return t;
}

TTotaisProposta SomarTotaisProposta(const QList<TItemPropostaImportacao> &itens)
{
    TTotaisProposta t;
    for (const TItemPropostaImportacao &i : itens) {
        t.valorProdutos += i.valor;
        t.taxaFornecedor += valorColuna(i, "piitaxaforn");
        t.frete += i.frete;
        t.taxaOrigem += valorColuna(i, "piitaxaorigem");
        t.desconto += valorColuna(i, "piivldesc");
        t.isento += valorColuna(i, "piivlisento");
        t.outrasDespesas += valorColuna(i, "piivloutrasdesp");
        t.despesasNaoRateadas += valorColuna(i, "piivldespnrat");
        t.seguro += valorColuna(i, "piivlseguro");
        t.ipi += valorColuna(i, "piivlipi");
        t.ii += valorColuna(i, "piiimpvlii");
        t.pis += valorColuna(i, "piivlpis");
        t.cofins += valorColuna(i, "piivlcofins");
        t.siscomex += valorColuna(i, "piiimpvlsiscomex");
        t.bcIcms += valorColuna(i, "piibcicms");
        t.valorIcms += valorColuna(i, "piivlicms");
    }
    // Worked out from the finished sums, so it must stay after the loop: products 1000, freight
    // 100, supplier fee 20 and origin fee 5 give 1125.
    t.valorAduaneiro = t.valorProdutos + t.frete + t.taxaFornecedor + t.taxaOrigem;
    return t;
}

std::optional<Decimal> CustoUnitarioItemProposta(const TItemPropostaImportacao &item)
{
    // Also keeps the division below from meeting a zero quantity.
    if (item.quantidade <= Decimal()) return std::nullopt;
    // Value 100, freight 10, IPI 5, discount 15 and quantity 4 give (115 − 15) / 4 = 25. The
    // result is not rounded here.
    Decimal soma = item.valor + item.frete;
    for (const char *c : {"piivlipi", "piivldespnrat", "piivloutrasdesp", "piivloutrasdespforn", "piivlfreteconhecfrete",
                          "piivlseguro", "piivlicmsst"})
        soma += valorColuna(item, c);
    return (soma - valorColuna(item, "piivldesc")) / item.quantidade;
}

ModoBuscaProduto ProximoModoBusca(ModoBuscaProduto modo)
{
    // The modes go round in a circle: product, reference, bar code, then product again through the
    // return after the switch.
    switch (modo) {
    case ModoBuscaProduto::Produto: return ModoBuscaProduto::Referencia;
    case ModoBuscaProduto::Referencia: return ModoBuscaProduto::CodigoBarras;
    case ModoBuscaProduto::CodigoBarras: break;
    }
    return ModoBuscaProduto::Produto;
}

QString LegendaModoBusca(ModoBuscaProduto modo)
{
    switch (modo) {
    case ModoBuscaProduto::Referencia: return QStringLiteral("Ref.");
    case ModoBuscaProduto::CodigoBarras: return QStringLiteral("C.B.");
    case ModoBuscaProduto::Produto: break;
    }
    return QStringLiteral("Pro.");
}

ModoBuscaProduto ModoBuscaDaLegenda(const QString &legenda)
{
    // The comparison is exact, so these captions must stay equal to those LegendaModoBusca
    // returns; otherwise a mode would come back as Produto.
    if (legenda == QLatin1String("Ref.")) return ModoBuscaProduto::Referencia;
    if (legenda == QLatin1String("C.B.")) return ModoBuscaProduto::CodigoBarras;
    return ModoBuscaProduto::Produto;
}

std::optional<TProdutoResolvido> ResolverProdutoDigitado(ModoBuscaProduto modo, const QString &texto, int fornecedor,
                                                        int empresa)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    QString condicao;
    switch (modo) {
    case ModoBuscaProduto::Produto:
        // toInt gives 0 for text such as "12a" or a number beyond int, so neither reaches the
        // integer cast in the SQL, which would fail there.
        if (t.toInt() <= 0) return std::nullopt;
        condicao = QStringLiteral("procod = d.digitado::integer");
        break;
    case ModoBuscaProduto::Referencia: condicao = QStringLiteral("proref = d.digitado"); break;
    case ModoBuscaProduto::CodigoBarras:
        // The bar code only selects the product. The packagings counted afterwards are those
        // available for entries, whichever of them was typed.
        condicao = QStringLiteral("procod in (select uveprocod from uve where uvecodbar = d.digitado)");
        break;
    }
    // The joins may repeat a packaging, hence count(distinct). When a reference or bar code
    // belongs to several products, the lowest procod is the one returned.
    auto c = AbrirConsulta(QStringLiteral("select procod, max(prodes) as prodes, count(distinct uvecod) as qtde, "
                                          "min(uvecod) as uvecod from (select :0::text as digitado) d join pro on ") +
                               condicao + juncoesFornecedor() +
                               QStringLiteral("group by procod order by procod limit 1"),
                           {t, empresa, empresa, fornecedor});
    if (c->vazia()) return std::nullopt;
    TProdutoResolvido r;
    r.produto = c->inteiro(QStringLiteral("procod"));
    r.descricao = c->texto(QStringLiteral("prodes"));
    r.quantidadeEmbalagens = c->inteiro(QStringLiteral("qtde"));
    // With two or more packagings this stays 0, and the caller has to choose one using
    // quantidadeEmbalagens.
    if (r.quantidadeEmbalagens == 1) r.embalagem = c->inteiro(QStringLiteral("uvecod"));
    return r;
}

TListaProdutos SqlListaProdutosFornecedor(int fornecedor, int empresa)
{
    // `parametros` starts at :1. The caller must put the description pattern in front of it before
    // running the statement, or every value would shift by one place.
    return {QStringLiteral("Select procod as \"Código\", uvecod as \"Embalagem\", prodes as \"Descrição\", uvedes as \"EmbDes\", "
                           "proref as \"Referência\", uveun as \"UN\", uvemult as \"Mult\", proncm as \"NCM\", "
                           "fpecodproforn as \"Cod_Fornecedor\", uvecodbar as \"Código_Barras\" "
                           "from (select :0::text as padrao) d join pro on cast(prodes as varchar(254)) like d.padrao") +
                juncoesFornecedor() + QStringLiteral("order by prodes"),
            {empresa, empresa, fornecedor}};
}

TListaProdutos SqlListaEmbalagensProduto(int produto, int fornecedor, int empresa)
{
    // The product comes last, as :4, because the shared joins already occupy :1 to :3.
    return {QStringLiteral("select procod as \"Código\", uvecod as \"Embalagem\", prodes as \"Descricao\", uvedes as \"EmbDes\", "
                           "uveun as \"UN\", uvemult as \"Mult\", proref as \"Referência\", uvecodbar as \"Código_Barras\" "
                           "from (select :0::text as padrao) d join pro on cast(prodes as varchar(254)) like d.padrao") +
                juncoesFornecedor() + QStringLiteral("where procod = :4 order by prodes"),
            {empresa, empresa, fornecedor, produto}};
}

std::optional<TInfoProduto> LerInfoProduto(int produto, int embalagem, int fornecedor, int empresa)
{
    if (produto <= 0 || embalagem <= 0) return std::nullopt;
    // Unlike the search by typed text, this does not ask for uvedispentr = 'S', and fpe is a left
    // join: a product the supplier has no row for is still found, with a null fpemult.
    auto c = AbrirConsulta(QStringLiteral("Select uvecod,uvedes,uveun,uvemult,fpemult,prodes,proref  from pro "
                                          "join uve on uveprocod = procod and uvecod = :0 "
                                          "left join fpe on fpeprocod = procod and fpeempparcod = :1 and fpeforparcod = :2 "
                                          "where procod = :3"),
                           {embalagem, empresa, fornecedor, produto});
    if (c->vazia()) return std::nullopt;
    TInfoProduto i;
    i.produto = produto;
    i.embalagem = embalagem;
    i.descricao = c->texto(QStringLiteral("prodes"));
    i.referencia = c->texto(QStringLiteral("proref"));
    i.descricaoEmbalagem = c->texto(QStringLiteral("uvedes"));
    i.unidade = c->texto(QStringLiteral("uveun"));
    i.multiplicador = c->decimal(QStringLiteral("fpemult"));
    return i;
}

QString OrigemCFOPProposta(const QString &ufFornecedor, const QString &ufEmpresa)
{
    const QString f = ufFornecedor.trimmed().toUpper(), e = ufEmpresa.trimmed().toUpper();
    // Equality is tested first, so two empty states give "E". "sp " against "SP" also gives "E",
    // while an empty supplier state against "SP" gives "F".
    if (f == e) return QStringLiteral("E");
    if (f.isEmpty() || f == QLatin1String("EX")) return QStringLiteral("F");
    return QStringLiteral("I");
}

std::optional<TFiscalAnterior> FiscalDaUltimaImportacao(int produto, int embalagem, int fornecedor, int empresa)
{
    // Descending order in PostgreSQL puts nulls first, so "nulls last" keeps an entry without an
    // issue date from passing for the newest; nfcod settles entries of the same date.
    auto c = AbrirConsulta(QStringLiteral("select i.nficfopcod, i.nficstcod from nf n join nfi i on i.nfinfcod = n.nfcod "
                                          "join opnf o on o.opnfcod = n.nfopnfcod "
                                          "where o.opnftopnfcod = 'IM' and n.nfsta <> 'EX' and i.nfiprocod = :0 "
                                          "and i.nfiuvecod = :1 and n.nfparcod = :2 and n.nfempparcod = :3 "
                                          "order by n.nfdtemi desc nulls last, n.nfcod desc limit 1"),
                           {produto, embalagem, fornecedor, empresa});
    if (c->vazia()) return std::nullopt;
    return TFiscalAnterior{c->inteiro(QStringLiteral("nficfopcod")), c->texto(QStringLiteral("nficstcod"))};
}
