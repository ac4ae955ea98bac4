/*
 * Reads sold items together with the latest purchase entry of the same product and works out tax
 * debit and credit per item. LerVendasCPF is the way in: it builds the statement and the matching
 * value list from one filter, reads columns by their place in the SELECT, and passes each row
 * through CalcularItemVendaCPF. The optional parts of the statement and of the value list hang on
 * the same two filter tests, so the two builders must change together. The arithmetic functions
 * use no database and can be called on their own.
 */
#include "books/listings/VendasCPF.h"

#include "framework/db/Consulta.h"

namespace {

// The result's columns, in the SELECT's order.
enum ColunaVendaCPF {
    // Used as column indexes, so a column added to or moved in the final SELECT must be added or
    // moved here at the same place.
    cvNota, cvNumero, cvSerie, cvEmpresa, cvParceiro, cvCarregamento, cvValorNota, cvBaseNota, cvIcmsNota,
    cvProduto, cvDescricao, cvQuantidade, cvValorTotal, cvAliquota, cvBase,
    cvEntNumero, cvEntSerie, cvEntQuantidade, cvEntValorTotal, cvEntAliquota, cvEntBase
};

// A null amount counts as zero, so the calculations need no null tests.
Decimal decimalVendaCPF(const TConsulta &q, int coluna)
{
    return q.nulo(coluna) ? Decimal() : q.valor(coluna).value<Decimal>();
}

} // namespace

// Two named queries feed the final SELECT. "vendas" has one row per item sold; "entradas" numbers
// the purchase entries within each product, with the higher nfcod winning when issue dates are
// equal. Joining on ordem = 1 gives an item at most one entry, so sale rows are not multiplied,
// and the left join keeps items without one. The description joins segment, brand and subsegment,
// skipping nulls, and falls back to prodes when that yields nothing.
QString SQLVendasCPF(const TFiltroVendasCPF &filtro)
{
    // the sales: outgoing invoices of the company, cancelled ones left out
    QString sql = QStringLiteral(
        "with vendas as ("
        " select nf.nfcod, nf.nfnum, nf.nfserie, nf.nfempparcod, nf.nfparcod, coalesce(nf.nfpvcarcod, 0) as nfpvcarcod,"
        " nf.nfvl as nfvc, nf.nfbcicms, nf.nfvlicms as nfvicms,"
        " nfi.nfiseq, nfi.nfiprocod, nfi.nfiqtde, nfi.nfivl as nfivt, nfi.nfialiqicms, nfi.nfibcicms as nfivbcicms"
        " from nf"
        " join par on par.parcod = nf.nfparcod and length(par.parcnpjcpf) <= 11");
    if (!filtro.cpf.isEmpty()) sql += QStringLiteral(" and par.parcnpjcpf = :cpf");
    sql += QStringLiteral(
        " join opnf on opnf.opnfcod = nf.nfopnfcod and opnf.opnfnat = 'S'"
        " join nfi on nfi.nfinfcod = nf.nfcod"
        " where nf.nfempparcod = :empresa and nf.nfsta <> 'EX'");
    // Half-open range: the upper mark receives the start of the day after the last one, so times
    // during the last day are included.
    if (!filtro.qualquerData) sql += QStringLiteral(" and nf.nfcadhorario >= :inicio and nf.nfcadhorario < :depoisDoFim");
    // the company's entries of the products sold, the latest first by issue date
    sql += QStringLiteral(
        "), entradas as ("
        " select ei.nfiprocod, e.nfnum, e.nfserie, ei.nfiqtde, ei.nfivl as nfivt, ei.nfialiqicms, ei.nfibcicms as nfivbcicms,"
        " row_number() over (partition by ei.nfiprocod order by e.nfdtemi desc nulls last, e.nfcod desc) as ordem"
        " from nf e"
        " join opnf oe on oe.opnfcod = e.nfopnfcod and oe.opnfnat = 'E' and oe.opnfesp = 'NF' and oe.opnftopnfcod <> 'DV'"
        " and oe.opnfsta = 'GC'"
        " join nfi ei on ei.nfinfcod = e.nfcod"
        " where e.nfempparcod = :empresaEntrada and e.nfsta <> 'AJ' and e.nfsta <> 'EX'"
        " and ei.nfiprocod in (select v.nfiprocod from vendas v))"
        " select v.nfcod, v.nfnum, v.nfserie, v.nfempparcod, v.nfparcod, v.nfpvcarcod, v.nfvc, v.nfbcicms, v.nfvicms,"
        " v.nfiprocod, coalesce(nullif(concat_ws(' ', seg.segdes, marcas.marcasdes, sseg.ssegdes), ''), pro.prodes, '') as prodes,"
        " v.nfiqtde, v.nfivt, v.nfialiqicms, v.nfivbcicms,"
        " en.nfnum as entnum, en.nfserie as entserie, en.nfiqtde as entqtde, en.nfivt as entvt, en.nfialiqicms as entaliq,"
        " en.nfivbcicms as entbc"
        " from vendas v"
        " left join pro on pro.procod = v.nfiprocod"
        " left join seg on seg.segcod = pro.prosegcod"
        " left join marcas on marcas.marcascod = pro.promarcascod"
        " left join sseg on sseg.ssegcod = pro.prossegcod"
        " left join entradas en on en.nfiprocod = v.nfiprocod and en.ordem = 1"
        " order by v.nfpvcarcod, v.nfnum, v.nfserie, v.nfparcod, v.nfcod, v.nfiseq");
    return sql;
}

// With a CPF and a period the list is cpf, company, start, day after the end, company; with
// neither it is company, company. The company comes twice because sales and entries have a mark
// each.
QVariantList ParametrosVendasCPF(const TFiltroVendasCPF &filtro, int empresa)
{
    QVariantList p;
    if (!filtro.cpf.isEmpty()) p << filtro.cpf;
    p << empresa;
    if (!filtro.qualquerData) p << filtro.inicio.startOfDay() << filtro.fim.addDays(1).startOfDay();
    p << empresa;
    return p;
}

// Rate 18 on a base of 100.25 gives 1804.50 / 100 = 18.045, which rounds to 18.04 because the half
// goes to the even digit.
Decimal DebitoVendaCPF(const Decimal &aliquota, const Decimal &base)
{
    return (aliquota * base / Decimal(100)).arredondadoPar(2);
}

// A quantity of 0.5 or less becomes 0, which CalcularItemVendaCPF turns into semCredito.
Decimal QuantidadeEntradaVendaCPF(const Decimal &quantidade)
{
    return quantidade.arredondadoPar(0);
}

// Selling 2 from an entry of 3 units with base 100 and rate 18 gives 2 × 100 × 18 / (3 × 100) =
// 12.00. The quantity must already be whole; it is not rounded here.
Decimal CreditoVendaCPF(const Decimal &quantidadeVendida, const Decimal &baseEntrada, const Decimal &quantidadeEntradaInteira,
                        const Decimal &aliquotaEntrada)
{
    if (quantidadeEntradaInteira.ehZero()) return Decimal();
    // the products first, one division last: no cent lost to an intermediate quotient
    return (quantidadeVendida * baseEntrada * aliquotaEntrada / (quantidadeEntradaInteira * Decimal(100))).arredondadoPar(2);
}

// Results are reset before the early return, so recalculating an item keeps nothing from an
// earlier run. Without an entry the credit is 0 and semCredito stays false: the flag marks an
// entry that exists but rounds to zero units.
void CalcularItemVendaCPF(TItemVendaCPF &item)
{
    item.debito = DebitoVendaCPF(item.aliquota, item.baseICMS);
    item.credito = Decimal();
    item.semCredito = false;
    item.entradaQuantidadeInteira = Decimal();
    if (!item.temEntrada) return;
    item.entradaQuantidadeInteira = QuantidadeEntradaVendaCPF(item.entradaQuantidade);
    item.semCredito = item.entradaQuantidadeInteira.ehZero();
    // Needs the whole quantity set above; a zero there returns a zero credit.
    item.credito = CreditoVendaCPF(item.quantidade, item.entradaBaseICMS, item.entradaQuantidadeInteira, item.entradaAliquota);
}

// Returns one element per item sold, so the invoice's own amounts repeat on each of its items; add
// them once per invoice, using mesmaNota to see where the next begins. Ordering by nfcod before
// nfiseq keeps the items of an invoice adjacent.
QList<TItemVendaCPF> LerVendasCPF(const TFiltroVendasCPF &filtro, int empresa)
{
    TConsulta q(SQLVendasCPF(filtro));
    q.definirParametros(ParametrosVendasCPF(filtro, empresa));
    q.abrir();
    QList<TItemVendaCPF> itens;
    itens.reserve(q.quantidadeLinhas());
    for (q.primeiro(); !q.eof(); q.proximo()) {
        TItemVendaCPF i;
        i.nota = q.valor(cvNota).toLongLong();
        i.numero = q.valor(cvNumero).toInt();
        i.serie = q.valor(cvSerie).toString();
        i.empresa = q.valor(cvEmpresa).toInt();
        i.parceiro = q.valor(cvParceiro).toInt();
        i.carregamento = q.valor(cvCarregamento).toInt();
        i.valorNota = decimalVendaCPF(q, cvValorNota);
        i.baseNota = decimalVendaCPF(q, cvBaseNota);
        i.icmsNota = decimalVendaCPF(q, cvIcmsNota);
        i.produto = q.valor(cvProduto).toInt();
        i.descricao = q.valor(cvDescricao).toString();
        i.quantidade = decimalVendaCPF(q, cvQuantidade);
        i.valorTotal = decimalVendaCPF(q, cvValorTotal);
        i.aliquota = decimalVendaCPF(q, cvAliquota);
        i.baseICMS = decimalVendaCPF(q, cvBase);
        // The left join leaves the entry columns null when the product has no entry; the entry
        // fields then keep their defaults.
        i.temEntrada = !q.nulo(cvEntNumero);
        if (i.temEntrada) {
            i.entradaNumero = q.valor(cvEntNumero).toInt();
            i.entradaSerie = q.valor(cvEntSerie).toString();
            i.entradaQuantidade = decimalVendaCPF(q, cvEntQuantidade);
            i.entradaValorTotal = decimalVendaCPF(q, cvEntValorTotal);
            i.entradaAliquota = decimalVendaCPF(q, cvEntAliquota);
            i.entradaBaseICMS = decimalVendaCPF(q, cvEntBase);
        }
        // Comes after all fields are read, since it uses the sale and entry values, and before the
        // item is moved into the list.
        CalcularItemVendaCPF(i);
        itens.append(std::move(i));
    }
    return itens;
}
