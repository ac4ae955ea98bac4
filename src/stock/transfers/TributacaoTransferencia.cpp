/*
 * Works out the taxes of goods moved between two branches and turns them into invoice item
 * columns. One path reads a product's tax registration and refuses it by exception at the first
 * missing piece. The other sends a whole list of items to a single query, computes ICMS, IPI,
 * ICMS-ST, PIS and COFINS from each row, and returns the results in the order of the list. The two
 * paths do not call each other: the calculation accepts an item with no tax row and gives it
 * prices only, so a caller that wants a refusal has to run the check itself. A final step appends
 * a computed item to a list of column and value pairs.
 */
#include "stock/transfers/TributacaoTransferencia.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

namespace {

[[noreturn]] void RecusarTributacao(const QString &m) { throw Excecao(m); }

Decimal CemTributacao() { return Decimal(100); }

// The row of each item, in the order of the list (products :0, quantities :1), by the one-row
// query of an item: origin :2 and :3, destination :4, operation :5; "achou" null when the item
// has none.
const QString kSQLTributos = QStringLiteral(
    "select r.* from unnest(cast(:0 as integer[]), cast(:1 as numeric[])) with ordinality as x (produto, qtde, ordem) "
    "left join lateral (select true as achou, o.opnfsta, "
    "case when o.opnfpiscofins = 'S' then o.opnfpis else c.cstpiscofins_aliq_pis end as pisaliq, "
    "case when o.opnfpiscofins = 'S' then o.opnfpis_cst else e.estcstpiscofinscod end as piscst, "
    "case when o.opnfpiscofins = 'S' then o.opnfpis_aliqvalor else e.estvlpautapis end as pisvlpauta, "
    "case when o.opnfpiscofins = 'S' then o.opnfcofins else c.cstpiscofins_aliq_cofins end as cofinsaliq, "
    "case when o.opnfpiscofins = 'S' then o.opnfcofins_aliqvalor else e.estvlpautacofins end as cofinsvlpauta, "
    "e.estvlpautaicms as pauta, g.gtpercredbc as percrbcicms, g.gtaliqicms as aliqicms, g.gtcstcod as cst, "
    "case when o.opnfcfop = 'S' and t.tribuforig = t.tribufdest then o.opnfcfopcode "
    "     when o.opnfcfop = 'S' and t.tribuforig <> t.tribufdest then o.opnfcfopcodi else g.gtcfopcod end as cfopcod, "
    "e.estvlpautast as pautaret, g.gtstaliqicms as aliqicmsret, g.gtstpercredbc as percrbcicmsret, g.gtstiva as aliqiva, "
    "g.gtisento as isento, "
    "case when o.opnfipi = 'S' then o.opnfaliqipi else e.estaliqipi end as percipi, "
    "case when o.opnfipi = 'S' then o.opnfcstipi else e.estcstipicod end as ipi_cst, "
    "g.gtcsosncod, g.gtperccredicmssn as gtpcredsn, "
    "round((x.qtde * e.estcustoreal) * g.gtperccredicmssn / 100, 4) as vcredicmssn, b.ben_cbenef "
    "from opnf o "
    "join pro p on p.procod = x.produto "
    "join est e on e.estprocod = p.procod and e.estempparcod = :2 "
    "join emp m on m.empparcod = :3 "
    "join par po on po.parcod = m.empparcod "
    "join mun mo on mo.muncod = po.parmuncod "
    "join par pd on pd.parcod = :4 "
    "join mun md on md.muncod = pd.parmuncod "
    "join lp on lp.lpempparcod = m.empparcod and lp.lpuf = md.munufsigla "
    "left join regtrib r on r.regtribcod = m.empregtribcod "
    "left join cstpiscofins c on c.cstpiscofins_cod = e.estcstpiscofinscod and c.cstpiscofins_regtribcod = r.regtribcod "
    "left join trib t on t.tribncm = p.proncm and t.tribuforig = mo.munufsigla and t.tribregtribcod = r.regtribcod "
    "     and t.tribufdest = lp.lpuf "
    "left join tribpro tp on tp.tribprouforig = mo.munufsigla and tp.tribproufdest = lp.lpuf and tp.tribproprocod = p.procod "
    "     and tp.tribproregtribcod = r.regtribcod "
    "left join gt g on g.gtcod = case when o.opnfgt = 'S' and t.tribuforig = t.tribufdest then o.opnfgtcode "
    "     when o.opnfgt = 'S' and t.tribuforig <> t.tribufdest then o.opnfgtcodi else coalesce(tp.tribprogtcod, t.tribgtcod) end "
    "left join beneficios b on b.ben_id = g.gt_ben_id "
    "where o.opnfcod = :5 limit 1) r on true order by x.ordem");

// The values of an item from its row of the query (the current one).
TTributosItem TributosDaLinha(TConsulta &q, const Decimal &qtde, const Decimal &multiplicador, const Decimal &unitario)
{
    // The prices come from the arguments alone, so they are set before the row is looked at. With
    // unitario 3.00, multiplicador 12 and qtde 2.5, valorUnitario is 36.00 and valor is 90.00;
    // valor is the starting point of the percentage taxes below.
    TTributosItem t;
    t.unitarioBase = unitario;
    t.valorUnitario = multiplicador * unitario;
    t.valor = t.valorUnitario * qtde;
    // The left join gives an item without tax data a row of nulls. Such an item leaves here with
    // its three prices, the other fields as TTributosItem starts them, and no error.
    if (q.valor(QStringLiteral("achou")).isNull()) return t;
    // The query takes the operation's own CFOP when opnfcfop is 'S': opnfcfopcode within one
    // state, opnfcfopcodi between states. If no trib row matched, both state comparisons are null
    // and the tax group's gtcfopcod is used. The group is picked the same way, except that its
    // fallback tries the product's own tribpro entry before the one found by NCM.
    t.cfop = q.inteiro(QStringLiteral("cfopcod"));
    t.cst = q.texto(QStringLiteral("cst"));
    t.pautaIcms = q.decimal(QStringLiteral("pauta"));
    t.aliqIcms = q.decimal(QStringLiteral("aliqicms"));
    t.percReducaoBc = q.decimal(QStringLiteral("percrbcicms"));
    // An item not marked 'S' is taxed. A pauta above zero replaces the value as base and makes the
    // reduction irrelevant; otherwise percReducaoBc is the share of the value that stays in the
    // base, not the share removed. With valor 200.00, percentage 60 and rate 18, the base is
    // 120.00, the ICMS 21.60 and valorOutros 80.00.
    if (q.texto(QStringLiteral("isento")) != QLatin1String("S")) {
        Decimal base = t.valor;
        if (t.pautaIcms > Decimal(0))
            base = qtde * t.pautaIcms;
        else if (t.percReducaoBc > Decimal(0))
            base = (t.valor * t.percReducaoBc / CemTributacao()).arredondado(4);
        t.baseIcms = base;
        t.valorIcms = (t.aliqIcms * base / CemTributacao()).arredondado(4);
        t.valorOutros = t.valor - base;
    } else {
        // An exempt item puts its whole value here and leaves base, ICMS and valorOutros
        // untouched, although its rate and reduction were already copied above.
        t.valorIsento = t.valor;
    }
    t.csosn = q.texto(QStringLiteral("gtcsosncod"));
    t.aliqCredSn = q.decimal(QStringLiteral("gtpcredsn"));
    // Comes ready from the query, computed on the sending branch's estcustoreal and rounded to
    // four places; unitario plays no part in it.
    t.valorCredSn = q.decimal(QStringLiteral("vcredicmssn"));
    t.aliqIcmsSt = q.decimal(QStringLiteral("aliqicmsret"));
    t.pautaIcmsSt = q.decimal(QStringLiteral("pautaret"));
    t.percReducaoBcSt = q.decimal(QStringLiteral("percrbcicmsret"));
    const Decimal percIpi = q.decimal(QStringLiteral("percipi"));
    const QString sta = q.texto(QStringLiteral("opnfsta")).trimmed();
    // IPI and ICMS-ST amounts are computed just for operations whose opnfsta is GC or C. For other
    // operations the rates are still copied to the item, but the amounts stay as initialised.
    if (sta == QLatin1String("GC") || sta == QLatin1String("C")) {
        t.valorIpi = (t.valor * percIpi / CemTributacao()).arredondado(4);
        // With valor 100.00, IPI 10%, aliqiva 40 and both ICMS rates 18, the starting base is
        // 110.00, the ST base 154.00, the tax on it 27.72, and the ST due 9.72 once the item's own
        // ICMS of 18.00 is taken off.
        if (t.aliqIcmsSt > Decimal(0)) {
            Decimal base = (t.valorIpi + t.valor).arredondado(4);
            // Same priority as for the item's own ICMS: pauta first, then reduction. A pauta base
            // drops the IPI from the sum, while the reduction applies to value plus IPI.
            if (t.pautaIcmsSt > Decimal(0))
                base = qtde * t.pautaIcmsSt;
            else if (t.percReducaoBcSt > Decimal(0))
                base = ((t.valorIpi + t.valor) * t.percReducaoBcSt / CemTributacao()).arredondado(4);
            t.baseIcmsSt = ((q.decimal(QStringLiteral("aliqiva")) / CemTributacao() + Decimal(1)) * base).arredondado(4);
            // Subtracts the item's own ICMS, so this must stay after the block that fills
            // valorIcms.
            t.valorIcmsSt = (t.baseIcmsSt * t.aliqIcmsSt / CemTributacao() - t.valorIcms).arredondado(4);
        }
    }
    t.cstIpi = q.texto(QStringLiteral("ipi_cst"));
    t.aliqIpi = percIpi;
    // One CST serves both PIS and COFINS. When opnfpiscofins is 'S' the query takes the CST, rates
    // and pautas from the operation; otherwise they come from the product's stock row and its CST
    // table.
    t.cstPisCofins = q.texto(QStringLiteral("piscst"));
    t.aliqPis = q.decimal(QStringLiteral("pisaliq"));
    t.pautaPis = q.decimal(QStringLiteral("pisvlpauta"));
    // A pauta above zero takes the place of the percentage rate. PIS and COFINS are rounded to two
    // places, unlike the four used for ICMS and IPI: 1.65% of 200.00 gives 3.30.
    t.valorPis = (t.pautaPis > Decimal(0) ? t.pautaPis * qtde / CemTributacao() : t.valor * t.aliqPis / CemTributacao()).arredondado(2);
    t.aliqCofins = q.decimal(QStringLiteral("cofinsaliq"));
    t.pautaCofins = q.decimal(QStringLiteral("cofinsvlpauta"));
    t.valorCofins = (t.pautaCofins > Decimal(0) ? t.pautaCofins * qtde / CemTributacao() : t.valor * t.aliqCofins / CemTributacao()).arredondado(2);
    t.beneficio = q.texto(QStringLiteral("ben_cbenef"));
    return t;
}


} // namespace

// Reads all the products in one query and returns them keyed by product code. A product with no
// match still gets an entry, with encontrado false, and a code repeated in the list ends up as one
// entry.
QHash<int, TDadosTributacao> LerDadosTributacao(int origem, int destino, const QList<int> &produtos)
{
    QHash<int, TDadosTributacao> dados;
    QStringList lista;
    for (int p : produtos) lista << QString::number(p);
    // each product's row by the one-row query of a product (its "limit 1" as it was)
    const auto q = AbrirConsulta(
        QStringLiteral("select x.produto, d.* from unnest(cast(:0 as integer[])) as x (produto) "
                       "left join lateral (select true as achou, t.tribgtcod, t.tribregtribcod, p.proncm, m.empregtribcod, m.empparcod, po.pardes "
                       "from pro p "
                       "join est e on e.estprocod = p.procod and e.estempparcod = :1 "
                       "join emp m on m.empparcod = :2 "
                       "join par po on po.parcod = m.empparcod "
                       "join mun mo on mo.muncod = po.parmuncod "
                       "join par pd on pd.parcod = :3 "
                       "join mun md on md.muncod = pd.parmuncod "
                       "join lp on lp.lpempparcod = m.empparcod and lp.lpuf = md.munufsigla "
                       "left join regtrib r on r.regtribcod = m.empregtribcod "
                       "left join trib t on t.tribncm = p.proncm and t.tribuforig = mo.munufsigla and t.tribufdest = md.munufsigla "
                       "     and t.tribregtribcod = m.empregtribcod and t.tribufdest = lp.lpuf "
                       "where p.procod = x.produto limit 1) d on true"),
        {ArrayTextosSQL(lista), origem, origem, destino});
    for (; !q->eof(); q->proximo()) {
        TDadosTributacao d;
        // Separates a product with no row at all from one whose row exists but has no trib match;
        // the second keeps its NCM, which the refusal message then shows.
        d.encontrado = !q->valor(QStringLiteral("achou")).isNull();
        // Trimmed because the check compares the NCM with an empty text and with "0", and padding
        // would let a blank one through.
        d.ncm = q->texto(QStringLiteral("proncm")).trimmed();
        d.grupo = q->inteiro(QStringLiteral("tribgtcod"));
        d.regimeTributacao = q->inteiro(QStringLiteral("tribregtribcod"));
        d.regimeEmpresa = q->inteiro(QStringLiteral("empregtribcod"));
        d.empresa = q->texto(QStringLiteral("empparcod"));
        d.nomeEmpresa = q->texto(QStringLiteral("pardes"));
        dados.insert(q->inteiro(QStringLiteral("produto")), d);
    }
    return dados;
}

// The order of the checks decides which message the user sees. The row comes first because the
// other fields mean nothing without it. The NCM comes before the group because trib is matched by
// NCM, so a missing NCM would otherwise be reported as a missing group.
void ConferirDadosTributacao(const TDadosTributacao &d)
{
    if (!d.encontrado) RecusarTributacao(QStringLiteral("Não foi possível encontrar dados de tributação para esse produto!"));
    if (d.ncm.isEmpty() || d.ncm == QLatin1String("0")) RecusarTributacao(QStringLiteral("NCM não cadastrado para o produto!"));
    if (d.grupo <= 0) RecusarTributacao(QStringLiteral("Tributação não cadastrada para esse produto.\r\n NCM: ") + d.ncm + u'!');
    if (d.regimeTributacao <= 0)
        RecusarTributacao(QStringLiteral("Tributação não cadastrada para o Regime desse produto\r\n NCM: ") + d.ncm + u'!');
    if (d.regimeEmpresa <= 0)
        RecusarTributacao(QStringLiteral("Regime de Tributação não cadastrado para empresa: \r\n") + d.empresa + QStringLiteral(" - ") + d.nomeEmpresa);
}

// One-product form of read and check: returning normally means that every check passed.
void VerificarDadosTributacao(int origem, int destino, int produto)
{
    ConferirDadosTributacao(LerDadosTributacao(origem, destino, {produto}).value(produto));
}

// The result has one entry per item, at the same position. The same product may appear more than
// once, since rows are matched by position and not by product code.
QList<TTributosItem> CalcularTributosItens(int origem, int destino, int operacao, const QList<TItemTributavel> &itens)
{
    QList<TTributosItem> lista;
    if (itens.isEmpty()) return lista;
    QStringList produtos, quantidades;
    // Both arrays must grow together: unnest pairs them by position, and a shorter one would be
    // padded with nulls.
    for (const TItemTributavel &i : itens) {
        produtos << QString::number(i.produto);
        quantidades << i.qtde.paraTexto();
    }
    // origem goes in twice, first to pick the stock row and then the company whose state and
    // regime apply.
    const auto q = AbrirConsulta(kSQLTributos, {ArrayTextosSQL(produtos), ArrayTextosSQL(quantidades), origem, origem, destino, operacao});
    for (const TItemTributavel &i : itens) {
        // The query yields one row per item, matched or not, ordered by position. Running out of
        // rows early would leave items without taxes, so the whole calculation is abandoned.
        if (q->eof()) throw Excecao(QStringLiteral("Os tributos dos itens da transferência não foram lidos."));
        lista << TributosDaLinha(*q, i.qtde, i.multiplicador, i.unitario);
        q->proximo();
    }
    return lista;
}

TTributosItem CalcularTributosItem(int origem, int destino, int operacao, int produto, const Decimal &qtde, const Decimal &multiplicador,
                                   const Decimal &unitario)
{
    return CalcularTributosItens(origem, destino, operacao, {TItemTributavel{produto, qtde, multiplicador, unitario}}).value(0);
}

// Appends to c without clearing it, so the caller can put its own columns before or after these.
void PreencherColunasTributos(const TTributosItem &t, QList<std::pair<QString, QVariant>> &c)
{
    // Decimal is not a type QVariant converts by itself, so it is wrapped explicitly; the int and
    // QString fields below convert on their own.
    auto d = [](const Decimal &v) { return QVariant::fromValue(v); };
    // The base unit price fills both nfip price columns and both cost columns, so the item's
    // recorded cost is the price it was transferred at. Discount and apportioned expenses are
    // written as zero.
    c << std::pair{QStringLiteral("nfivl"), d(t.valor)} << std::pair{QStringLiteral("nfivlunit"), d(t.valorUnitario)}
      << std::pair{QStringLiteral("nfivltabunit"), d(t.valorUnitario)} << std::pair{QStringLiteral("nfipvlunit"), d(t.unitarioBase)}
      << std::pair{QStringLiteral("nfipvltabunit"), d(t.unitarioBase)} << std::pair{QStringLiteral("nfivldesc"), d(Decimal(0))}
      << std::pair{QStringLiteral("nfivldespnrat"), d(Decimal(0))} << std::pair{QStringLiteral("nficustoreal"), d(t.unitarioBase)}
      << std::pair{QStringLiteral("nficustocompra"), d(t.unitarioBase)} << std::pair{QStringLiteral("nficfopcod"), t.cfop}
      << std::pair{QStringLiteral("nficstcod"), t.cst} << std::pair{QStringLiteral("nficsosncod"), t.csosn}
      << std::pair{QStringLiteral("nfivlpautaicms"), d(t.pautaIcms)} << std::pair{QStringLiteral("nfialiqicms"), d(t.aliqIcms)}
      << std::pair{QStringLiteral("nfipercredbcicms"), d(t.percReducaoBc)} << std::pair{QStringLiteral("nfibcicms"), d(t.baseIcms)}
      << std::pair{QStringLiteral("nfivlicms"), d(t.valorIcms)} << std::pair{QStringLiteral("nfivlisento"), d(t.valorIsento)}
      << std::pair{QStringLiteral("nfivloutros"), d(t.valorOutros)} << std::pair{QStringLiteral("nfialiqcredsn"), d(t.aliqCredSn)}
      << std::pair{QStringLiteral("nfivlcredicmssn"), d(t.valorCredSn)} << std::pair{QStringLiteral("nfialiqicmsst"), d(t.aliqIcmsSt)}
      << std::pair{QStringLiteral("nfivlpautaicmsst"), d(t.pautaIcmsSt)} << std::pair{QStringLiteral("nfipercredbcicmsst"), d(t.percReducaoBcSt)}
      << std::pair{QStringLiteral("nfibcicmsst"), d(t.baseIcmsSt)} << std::pair{QStringLiteral("nfivlicmsst"), d(t.valorIcmsSt)}
      << std::pair{QStringLiteral("nficstipicod"), t.cstIpi} << std::pair{QStringLiteral("nfialiqipi"), d(t.aliqIpi)}
      << std::pair{QStringLiteral("nfivlipi"), d(t.valorIpi)} << std::pair{QStringLiteral("nficstpiscofinscod"), t.cstPisCofins}
      << std::pair{QStringLiteral("nfialiqpis"), d(t.aliqPis)} << std::pair{QStringLiteral("nfivlpautapis"), d(t.pautaPis)}
      << std::pair{QStringLiteral("nfivlpis"), d(t.valorPis)} << std::pair{QStringLiteral("nfialiqcofins"), d(t.aliqCofins)}
      << std::pair{QStringLiteral("nfivlpautacofins"), d(t.pautaCofins)} << std::pair{QStringLiteral("nfivlcofins"), d(t.valorCofins)}
      << std::pair{QStringLiteral("nficbenef"), t.beneficio};
}
