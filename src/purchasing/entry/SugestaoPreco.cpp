#include "purchasing/entry/SugestaoPreco.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

#include <QVariant>

namespace {

// E the stock's purchase cost, P the current price of book 1, S the STP load:
// margin = 100 - (E / P x 100 + S); value = cost / (1 - (S + margin) / 100). The price
// formation leaves out a price of 0: such an item still gets its row (margin 0, value E).
// (the items come as arrays, one row each in their order: an entry's suggestions go in one statement)
const char *const kSQLSugestao =
    "insert into nfisugpr (nfisugprnfcod, nfisugprseq, nfisugprprocod, nfisugpruvecod, nfisugprcustocompraant, nfisugprstp, "
    "                      nfisugprmargatual, nfisugprvlvendasug, nfisugprvlvendaatual, nfisugprcustorealant) "
    "select :0, v.seq, v.produto, v.embalagem, x.e, x.s, "
    "       case when x.p > 0 then round(100 - (x.e / x.p * 100 + x.s), 4) else 0 end, "
    "       case when x.p > 0 then "
    "            case when 1 - (x.s + (100 - (x.e / x.p * 100 + x.s))) / 100 > 0 "
    "                 then round(v.custo / (1 - (x.s + (100 - (x.e / x.p * 100 + x.s))) / 100), 4) else 0 end "
    "       else x.e end, "
    "       x.p, x.r "
    "from unnest(cast(:1 as integer[]), cast(:2 as integer[]), cast(:3 as integer[]), cast(:4 as numeric[])) "
    "     with ordinality as v(seq, produto, embalagem, custo, ordem) "
    "cross join lateral "
    "     (select coalesce(e.estcustocompra, 0) as e, coalesce(f.fprstp, 0) as s, coalesce(pr.precovlvendaatual, 0) as p, e.estcustoreal as r "
    "        from preco pr "
    "        join est e on e.estprocod = pr.precoprocod "
    "        left join f_preco(1, null, null, null, null, cast(v.produto as text), null) f on f.fprprocod = v.produto and f.fprembcod = v.embalagem "
    "       where pr.precolpcod = 1 and e.estprocod = v.produto and e.estempparcod = :5 "
    "         and (f.fprprocod is not null or coalesce(pr.precovlvendaatual, 0) = 0) "
    "       limit 1) x "
    "order by v.ordem";

} // namespace

TServicoLancarSugestaoPreco::TServicoLancarSugestaoPreco(int nfcod) : m_nfcod(nfcod)
{
    ExecutarComando(QStringLiteral("delete from nfisugpr where nfisugprnfcod = :0"), m_nfcod);
}

void TServicoLancarSugestaoPreco::LancarItem(int seq, int produto, int embalagem, const Decimal &custoRealUnitario, int empresa) const
{
    LancarItens({{seq, produto, embalagem, custoRealUnitario}}, empresa);
}

void TServicoLancarSugestaoPreco::LancarItens(const QList<TItemSugestaoPreco> &itens, int empresa) const
{
    if (itens.isEmpty()) return;
    QList<int> seqs, produtos, embalagens;
    QStringList custos;
    for (const TItemSugestaoPreco &i : itens) {
        seqs << i.seq;
        produtos << i.produto;
        embalagens << i.embalagem;
        custos << i.custoRealUnitario.paraTexto();
    }
    ExecutarComando(QLatin1String(kSQLSugestao), {m_nfcod, ArrayInteirosSQL(seqs), ArrayInteirosSQL(produtos), ArrayInteirosSQL(embalagens),
                                                  ArrayTextosSQL(custos), empresa});
}
