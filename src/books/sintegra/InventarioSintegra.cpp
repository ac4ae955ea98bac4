/*
 * Loads a company's stock for one date and offers the totals and the rows that record 74 needs.
 * CarregarInventarioSintegra asks for the day's snapshot code, picks the stored snapshot or the
 * calculated stock as source, and runs both through the same outer query, so the result has one
 * shape either way. The rows then live in memory, and the total and the record rows are worked out
 * from their current values at each call.
 */
#include "books/sintegra/InventarioSintegra.h"

#include "books/FechamentoEstoqueDiario.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// The rows of a stock source (its columns estprocod, estqtde, estcustocompra) joined to the
// product, its main packaging and the company (:2); %1 is the source, its values :0 and :1.
const char *const kSelectInventario =
    "select s.estprocod, coalesce(pro.proref, ''), coalesce(pro.prodes, ''), coalesce(u.uvedes, ''), coalesce(u.uveun, ''), "
    "round(s.estcustocompra, 2), round(s.estqtde, 1), coalesce(mun.munufsigla, ''), coalesce(par.parcnpjcpf, '') "
    "from (%1) s join pro on pro.procod = s.estprocod "
    "left join lateral (select uvedes, uveun from uve where uve.uveprocod = pro.procod and uve.uvetipo = 'P' order by uvecod limit 1) u on true "
    "left join par on par.parcod = :2 left join mun on mun.muncod = par.parmuncod "
    "where s.estqtde > 0 order by s.estprocod";

} // namespace

// Rounds each row before adding, so the total equals the sum of the values seen row by row. Two
// rows of 0.3 × 0.89 are 0.267 each, shown as 0.27, and give 0.54; rounding only the sum would
// give 0.53.
Decimal TInventarioSintegra::valorTotal() const
{
    Decimal total;
    for (const TItemInventarioSintegra &i : itens) total += i.vlItem().arredondado(2);
    return total;
}

// Returns pointers into itens, not copies: they are valid only while this inventory lives and its
// vector is not resized. Rows the user set to zero are left out, as are tiny stocks such as 0.04,
// which pass the query's test and then round to 0.0.
std::vector<const TItemInventarioSintegra *> TInventarioSintegra::itensRegistro74() const
{
    std::vector<const TItemInventarioSintegra *> r;
    for (const TItemInventarioSintegra &i : itens)
        if (i.qtde > Decimal(0)) r.push_back(&i);
    return r;
}

int SnapshotInventarioSintegra(int empresa, const QDate &data, TBancoDados *banco)
{
    // The join demands at least one item, so a closing without items is not taken as a snapshot
    // and the stock is calculated instead. max with coalesce yields one row even when nothing
    // matches, so the value can be read without an empty check.
    TConsulta q(QStringLiteral("select coalesce(max(estfechcod), 0) from estfech join estfechi on estfechiestfechcod = estfechcod "
                               "where estfechempparcod = :0 and estfechdt = :1"),
                banco);
    q.definirParametros(QVariantList{empresa, data});
    q.abrir();
    return ValorInteiro(q.valor(0));
}

TInventarioSintegra CarregarInventarioSintegra(int empresa, const QDate &data, TBancoDados *banco)
{
    TInventarioSintegra inv;
    inv.data = data;
    inv.snapshot = SnapshotInventarioSintegra(empresa, data, banco);
    QString fonte;
    QVariantList valores;
    // Both sources expose the same three column names and use :0 for the company and :1 for their
    // own key, the snapshot code or the date. That leaves :2 to the outer query in both cases.
    if (inv.snapshot > 0) {
        fonte = QStringLiteral("select estfechiprocod as estprocod, estfechiqtde as estqtde, estfechicustocompra as estcustocompra "
                               "from estfechi join estfech on estfechcod = estfechiestfechcod where estfechempparcod = :0 and estfechcod = :1");
        valores << empresa << inv.snapshot;
    } else {
        fonte = SqlEstoqueCalculadoDia();
        valores << empresa << data;
    }
    // The company is bound a second time, as :2, to fetch its state and CNPJ; these repeat on each
    // row.
    valores << empresa;
    TConsulta q(QString::fromLatin1(kSelectInventario).arg(fonte), banco);
    q.definirParametros(valores);
    q.abrir();
    for (q.primeiro(); !q.eof(); q.proximo()) {
        TItemInventarioSintegra i;
        // Columns are read by position, so this block and the select list of kSelectInventario
        // have to change together.
        i.procod = ValorInteiro(q.valor(0));
        i.proref = ValorTexto(q.valor(1));
        i.prodes = ValorTexto(q.valor(2));
        i.uvedes = ValorTexto(q.valor(3));
        i.uveun = ValorTexto(q.valor(4));
        i.vlUnit = ValorDecimal(q.valor(5));
        i.qtde = ValorDecimal(q.valor(6));
        i.munufsigla = ValorTexto(q.valor(7));
        i.parcnpjcpf = ValorTexto(q.valor(8));
        inv.itens.push_back(std::move(i));
    }
    return inv;
}
