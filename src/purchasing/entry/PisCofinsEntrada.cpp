/*
 * Finds the PIS and COFINS rule of an operation, company and product with one query, and applies a
 * rule to an item row. Reading and applying are separate: the calculation takes a rule already
 * read and runs no query of its own, while the check repeats the read just to see whether a CST
 * comes out.
 */
#include "purchasing/entry/PisCofinsEntrada.h"

#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "purchasing/entry/TributosItemEntrada.h"

namespace {

// (values in the order they appear: company, product, operation)
// the product's CST in the company's regime, mapped by the operation's type to the entry
// row of the same regime; the operation's own CST and rates win when it has them
const char *const kSQLRegraPisCofinsEntrada =
    "select case when o.opnfpiscofins = 'S' then o.opnfpis_cst else e.cstpiscofins_cod end as cst, "
    "       case when o.opnfpiscofins = 'S' then o.opnfpis else e.cstpiscofins_aliq_pis end as aliqpis, "
    "       case when o.opnfpiscofins = 'S' then o.opnfcofins else e.cstpiscofins_aliq_cofins end as aliqcofins "
    "from opnf o "
    "join emp on emp.empparcod = :0 "
    "join est on est.estprocod = :1 and est.estempparcod = emp.empparcod "
    "left join cstpiscofins p on p.cstpiscofins_regtribcod = emp.empregtribcod and p.cstpiscofins_cod = est.estcstpiscofinscod "
    "left join cstpiscofins e on e.cstpiscofins_regtribcod = emp.empregtribcod "
    "     and e.cstpiscofins_cod = case o.opnftopnfcod when 'CO' then p.cstpiscofins_cstcompra "
    "                                                 when 'DC' then p.cstpiscofins_cstdevol end "
    "where o.opnfcod = :2 "
    "order by e.cstpiscofins_cod "
    "limit 1";

} // namespace

// The values go to the query in the order of its placeholders (company, product, operation), not
// in the order of the parameters. ValidarCSTPisCofins takes the product before the company, the
// reverse of this function; all are plain ints, so a swap compiles and looks up another row.
TRegraPisCofinsEntrada LerRegraPisCofinsEntrada(int operacao, int empresa, int produto)
{
    TRegraPisCofinsEntrada r;
    auto q = AbrirConsulta(QString::fromLatin1(kSQLRegraPisCofinsEntrada), QVariantList{empresa, produto, operacao});
    // No row comes back when the operation does not exist or the product has no est row in the
    // company. A CST without a mapping still gives a row, because those joins are left joins.
    if (q->vazia()) return r;
    r.CST = q->texto(QStringLiteral("cst")).trimmed();
    r.AliquotaPis = q->decimal(QStringLiteral("aliqpis"));
    r.AliquotaCofins = q->decimal(QStringLiteral("aliqcofins"));
    return r;
}

void ValidarCSTPisCofins(int operacao, int produto, int empresa)
{
    if (LerRegraPisCofinsEntrada(operacao, empresa, produto).CST.isEmpty())
        throw Excecao(QStringLiteral("Não foi encontrado um CST de PIS/COFINS configurado para o produto:") + QString::number(produto));
}

void CalcularPisCofinsItem(TDataSet &itens, const TRegraPisCofinsEntrada &regra)
{
    const auto d = [&itens](const char *c) { return itens.campo(QLatin1String(c)).decimal(); };
    const auto w = [&itens](const char *c, const QVariant &v) { itens.campo(QLatin1String(c)).definirValor(v); };
    const Decimal cem(100);
    w("nficstpiscofinscod", regra.CST);
    // With a value of 1000, a discount of 50 and ICMS of 180 the base is 770; a COFINS rate of 7.6
    // then gives 58.52.
    const Decimal baseItem = d("nfivl") - d("nfivldesc") - d("nfivlicms");
    // A base that is not zero is kept, even if the value or discount has changed since. It is
    // written before the tax value because that line reads it back from the row.
    if (d("nfibcpis").ehZero()) w("nfibcpis", QVariant::fromValue(baseItem));
    w("nfialiqpis", QVariant::fromValue(regra.AliquotaPis));
    w("nfivlpis", QVariant::fromValue(ArredondarEntrada(d("nfibcpis") * regra.AliquotaPis / cem)));
    if (d("nfibccofins").ehZero()) w("nfibccofins", QVariant::fromValue(baseItem));
    w("nfialiqcofins", QVariant::fromValue(regra.AliquotaCofins));
    w("nfivlcofins", QVariant::fromValue(ArredondarEntrada(d("nfibccofins") * regra.AliquotaCofins / cem)));
}
