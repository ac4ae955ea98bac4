#include "purchasing/entry/SugestaoPreco.h"

#include "framework/db/ConsultasSQL.h"

#include <QVariant>

namespace {

// E the stock's purchase cost, P the current price of book 1, S the STP load:
// margin = 100 - (E / P x 100 + S); value = cost / (1 - (S + margin) / 100). The price
// formation leaves out a price of 0: such an item still gets its row (margin 0, value E).
const char *const kSQLSugestao =
    "insert into nfisugpr (nfisugprnfcod, nfisugprseq, nfisugprprocod, nfisugpruvecod, nfisugprcustocompraant, nfisugprstp, "
    "                      nfisugprmargatual, nfisugprvlvendasug, nfisugprvlvendaatual, nfisugprcustorealant) "
    "select :0, :1, :2, :3, x.e, x.s, "
    "       case when x.p > 0 then round(100 - (x.e / x.p * 100 + x.s), 4) else 0 end, "
    "       case when x.p > 0 then "
    "            case when 1 - (x.s + (100 - (x.e / x.p * 100 + x.s))) / 100 > 0 "
    "                 then round(cast(:4 as numeric) / (1 - (x.s + (100 - (x.e / x.p * 100 + x.s))) / 100), 4) else 0 end "
    "       else x.e end, "
    "       x.p, x.r "
    "from (select coalesce(e.estcustocompra, 0) as e, coalesce(f.fprstp, 0) as s, coalesce(pr.precovlvendaatual, 0) as p, e.estcustoreal as r "
    "        from preco pr "
    "        join est e on e.estprocod = pr.precoprocod "
    "        left join f_preco(1, null, null, null, null, cast(:5 as text), null) f on f.fprprocod = :6 and f.fprembcod = :7 "
    "       where pr.precolpcod = 1 and e.estprocod = :8 and e.estempparcod = :9 "
    "         and (f.fprprocod is not null or coalesce(pr.precovlvendaatual, 0) = 0) "
    "       limit 1) x";

} // namespace

TServicoLancarSugestaoPreco::TServicoLancarSugestaoPreco(int nfcod) : m_nfcod(nfcod)
{
    ExecutarComando(QStringLiteral("delete from nfisugpr where nfisugprnfcod = :0"), m_nfcod);
}

void TServicoLancarSugestaoPreco::LancarItem(int seq, int produto, int embalagem, const Decimal &custoRealUnitario, int empresa) const
{
    ExecutarComando(QLatin1String(kSQLSugestao),
                    {m_nfcod, seq, produto, embalagem, QVariant::fromValue(custoRealUnitario), QString::number(produto), produto, embalagem, produto,
                     empresa});
}
