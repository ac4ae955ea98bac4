/*
 * Turns the pricing filters into SQL and reads the products and price rows they select. Each
 * helper returns a piece of text and appends its values to the same list in the same order, since
 * the values bind by position; moving a piece means moving its values too. The product list keeps
 * a product when some stock row passes the filters, while consultaPares gives one row for each
 * book and product pair and serves the price grid, the pairs alone and the retail book. The pieces
 * share table aliases (p, e, l, pr, em, c, g), so a condition fits only a statement that joins the
 * aliases it names.
 */
#include "pricing/formation/SelecaoPrecificacao.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

#include <QVariant>
#include <algorithm>

namespace {

// Only a null falls through to the company's percentage; a zero stored in the price row counts as
// the row's own value.
const QString kFD = QStringLiteral("coalesce(pr.precopercdespfixa, em.emppercdespfixa, 0)");

// the loads the filter values take: commission, book freight, the unreduced ICMS rate, PIS,
// COFINS and IPI, and the fixed expenses (the row's own, else the company's); the retail books
// take no IPI and always the company's fixed expenses
QString cargasFiltro(bool varejo)
{
    // Each term has its own coalesce because the price and tax rows come from left joins: one null
    // would make the whole sum null. The outer parentheses let the callers place the sum in larger
    // expressions as one operand.
    if (varejo)
        return QStringLiteral("(coalesce(pr.precoperccom, 0) + coalesce(l.lppercfrete, 0) + coalesce(g.gtaliqefet, 0) + "
                              "coalesce(c.cstpiscofins_aliq_pis, 0) + coalesce(c.cstpiscofins_aliq_cofins, 0) + coalesce(em.emppercdespfixa, 0))");
    return QStringLiteral("(coalesce(pr.precoperccom, 0) + coalesce(l.lppercfrete, 0) + coalesce(g.gtaliqefet, 0) + "
                          "(coalesce(c.cstpiscofins_aliq_pis, 0) + coalesce(c.cstpiscofins_aliq_cofins, 0) + coalesce(e.estaliqipi, 0)) + ")
           + kFD + u')';
}

// Gives the margin as what is left of 100 % after cost and loads: a price of 200, a cost of 100
// and loads of 30 give 100 - (100 / 200 * 100 + 30) = 20. A null, zero or negative price gives 0,
// and the case keeps the division away from zero.
QString margemFiltro(const QString &preco, bool varejo)
{
    return QStringLiteral("(case when coalesce(%1, 0) > 0 then 100 - (coalesce(e.estcustoreal, 0) / %1 * 100 + %2) else 0 end)")
        .arg(preco, cargasFiltro(varejo));
}

// True for the values whose expression contains cargasFiltro and so reads the aliases c and g. It
// has to agree with ExpressaoValorFiltro: a value missing here would name tables that the
// statement didn't join. An empty optional answers false.
bool usaImpostos(std::optional<TValorFiltroPreco> v)
{
    return v && (*v == TValorFiltroPreco::PrecoIdeal || *v == TValorFiltroPreco::MargemAtual || *v == TValorFiltroPreco::MargemFutura);
}

// An operator can't be a bound parameter, so it goes into the text from this fixed set.
QString operadorSQL(TOperadorComparacao o)
{
    switch (o) {
    case TOperadorComparacao::Igual: return QStringLiteral(" = ");
    case TOperadorComparacao::Diferente: return QStringLiteral(" <> ");
    case TOperadorComparacao::Maior: return QStringLiteral(" > ");
    case TOperadorComparacao::Menor: return QStringLiteral(" < ");
    case TOperadorComparacao::MaiorOuIgual: return QStringLiteral(" >= ");
    case TOperadorComparacao::MenorOuIgual: return QStringLiteral(" <= ");
    }
    return QStringLiteral(" = ");
}

// A comparison with one side unset is ignored, not treated as an error.
bool comparacaoAtiva(const TFiltrosPrecificacao &f) { return f.comparaA && f.comparaB; }

// The tax joins are costly to add for nothing, so they are asked for when the range field or an
// active comparison reads them.
bool precisaImpostos(const TFiltrosPrecificacao &f)
{
    return usaImpostos(f.campoFaixa) || (comparacaoAtiva(f) && (usaImpostos(f.comparaA) || usaImpostos(f.comparaB)));
}

// Both ends are included. The two values go in by separate statements because C++ doesn't fix the
// order in which the operands of + are evaluated, and the first date has to reach the list before
// the second.
QString intervaloData(QVariantList &v, const std::pair<QDate, QDate> &p)
{
    QString s = QStringLiteral(" between ") + ParametroSQL(v, p.first);
    s += QStringLiteral(" and ") + ParametroSQL(v, p.second);
    return s;
}

// price conditions over a pair (e, l, pr, em, c, g), in the order of the filters
QString condicoesPreco(const TFiltrosPrecificacao &f, QVariantList &v)
{
    // The date filter below takes the last change, or the registration when the price was not
    // changed since. The cast to date drops the time, so a change at 15:30 on the last day still
    // falls within the interval.
    QString s;
    if (f.dataAlteracaoPreco)
        s += QStringLiteral(" and cast(coalesce(pr.precoalthorario, pr.precocadhorario) as date)") + intervaloData(v, *f.dataAlteracaoPreco);
    if (f.campoFaixa) {
        const QString x = ExpressaoValorFiltro(*f.campoFaixa, f.varejo);
        // faixaDe is the limit of both open ranges and the lower end of Entre; faixaAte is read by
        // Entre alone.
        switch (f.faixa) {
        case TFaixaValor::MaiorOuIgual: s += QStringLiteral(" and ") + x + QStringLiteral(" >= ") + ParametroSQL(v, QVariant::fromValue(f.faixaDe)); break;
        case TFaixaValor::MenorOuIgual: s += QStringLiteral(" and ") + x + QStringLiteral(" <= ") + ParametroSQL(v, QVariant::fromValue(f.faixaDe)); break;
        case TFaixaValor::Entre:
            s += QStringLiteral(" and ") + x + QStringLiteral(" between ") + ParametroSQL(v, QVariant::fromValue(f.faixaDe));
            s += QStringLiteral(" and ") + ParametroSQL(v, QVariant::fromValue(f.faixaAte));
            break;
        }
    }
    // Both sides are column expressions, so this condition binds no value.
    if (comparacaoAtiva(f))
        s += QStringLiteral(" and ") + ExpressaoValorFiltro(*f.comparaA, f.varejo) + operadorSQL(f.operador)
             + ExpressaoValorFiltro(*f.comparaB, f.varejo);
    return s;
}

// the tax group as f_gt_produto gives it (the product's rule, else its NCM's, for the company's
// regime from its state to the book's), joined so that a whole selection reads it set-based
QString juncoesImpostos()
{
    // The origin state comes from the municipality of the company's own par row (pem, mem). The
    // tests for a code above 0 sit in the join conditions, so a product rule with code 0 counts as
    // absent and the coalesce goes on to the NCM's rule. With left joins a pair without a tax
    // group stays in the result, with nulls in g.
    return QStringLiteral(" left join cstpiscofins c on c.cstpiscofins_cod = e.estcstpiscofinscod and c.cstpiscofins_regtribcod = em.empregtribcod"
                          " left join par pem on pem.parcod = em.empparcod left join mun mem on mem.muncod = pem.parmuncod"
                          " left join tribpro tp on tp.tribproregtribcod = em.empregtribcod and tp.tribprouforig = upper(mem.munufsigla)"
                          " and tp.tribproufdest = upper(l.lpuf) and tp.tribproprocod = p.procod and tp.tribprogtcod > 0"
                          " left join trib t on t.tribregtribcod = em.empregtribcod and t.tribuforig = upper(mem.munufsigla)"
                          " and t.tribufdest = upper(l.lpuf) and t.tribncm = p.proncm and t.tribgtcod > 0"
                          " left join gt g on g.gtcod = coalesce(tp.tribprogtcod, t.tribgtcod)");
}

// books restricted to those of active customers of a representative and/or a customer group
QString condicaoClientes(const TFiltrosPrecificacao &f, QVariantList &v)
{
    if (f.rca <= 0 && f.grupoCliente <= 0) return {};
    // The exists stays open until the return below closes it, so the representative and the group
    // have to match on the same customer, not on two customers of the same book.
    QString s = QStringLiteral(" and exists (select 1 from clilp cl join cli on cli.cliparcod = cl.clilpcliparcod"
                               " join par pc on pc.parcod = cli.cliparcod"
                               " where cl.clilplpcod = l.lpcod and cl.clilplpcod > 0 and pc.parsit = 'A'"
                               " and coalesce(pc.parmuncod, 0) > 0 and coalesce(cli.cliracod, 0) > 0 and coalesce(cli.cliloccod, 0) > 0");
    // A representative counts when named in the customer's own row or in clirca, so the same code
    // is bound twice.
    if (f.rca > 0) {
        // each placeholder once, in the order of the text (the values bind by position)
        s += QStringLiteral(" and (cli.clircaparcod = ") + ParametroSQL(v, f.rca);
        s += QStringLiteral(" or exists (select 1 from clirca cr where cr.clircacliparcod = cli.cliparcod and cr.clircarcaparcod = ")
             + ParametroSQL(v, f.rca) + QStringLiteral("))");
    }
    if (f.grupoCliente > 0) s += QStringLiteral(" and cli.cli_cg_codigo = ") + ParametroSQL(v, f.grupoCliente);
    return s + u')';
}

QString condicoesProduto(const TFiltrosPrecificacao &f, QVariantList &v)
{
    QString s;
    // The whole list travels as one array value, so the text has one placeholder however many
    // products are chosen. An empty list adds no condition.
    if (!f.produtos.isEmpty()) s += QStringLiteral(" and p.procod = any(cast(") + ParametroSQL(v, ArrayInteirosSQL(f.produtos)) + QStringLiteral(" as integer[]))");
    // The column names are literals of this table and go into the text; the codes are bound. Code
    // 0 means that the filter isn't set.
    const std::pair<const char *, int> codigos[] = {{"p.profamcod", f.familia},      {"p.proscatcod", f.subcategoria},
                                                    {"p.procatcod", f.categoria},    {"p.prosecpcod", f.secao},
                                                    {"p.prodeppcod", f.departamento}, {"p.promarcascod", f.marca}};
    for (const auto &[coluna, codigo] : codigos)
        if (codigo != 0) s += QStringLiteral(" and ") + QLatin1String(coluna) + QStringLiteral(" = ") + ParametroSQL(v, codigo);
    return s;
}

// the stock rows (and through them the pairs) that let a product into the list
QString existeEstoque(const TFiltrosPrecificacao &f, QVariantList &v)
{
    // With exists a product enters the list once, however many stock rows and books match. The
    // conditions added below apply to one and the same combination of stock row, book and price.
    // The left joins let in stock of a company without a book or price, unless a condition on
    // those tables refuses the nulls.
    QString s = QStringLiteral(" and exists (select 1 from est e join emp em on em.empparcod = e.estempparcod"
                               " left join lp l on l.lpempparcod = e.estempparcod"
                               " left join preco pr on pr.precolpcod = l.lpcod and pr.precoprocod = e.estprocod");
    if (precisaImpostos(f)) s += juncoesImpostos();
    s += QStringLiteral(" where e.estprocod = p.procod and coalesce(e.estforalinha, 'N') <> 'S'");
    if (f.aplicacao != 0) s += QStringLiteral(" and e.estappcod = ") + ParametroSQL(v, f.aplicacao);
    // Accepts a supplier linked to the product in the stock row's company, whether or not the last
    // entry came from it; ConsultaPrecosLivro is narrower and looks at the last entry's supplier.
    if (f.fornecedor != 0)
        s += QStringLiteral(" and exists (select 1 from fpe fs where fs.fpeprocod = e.estprocod and fs.fpeempparcod = e.estempparcod"
                            " and fs.fpeforparcod = ")
             + ParametroSQL(v, f.fornecedor) + u')';
    // A missing price row gives null here and fails the test, so this filter undoes the effect of
    // the left join on preco.
    if (f.apenasMarcados) s += QStringLiteral(" and pr.precodisp = 'S'");
    if (f.dataUltimaEntrada) s += QStringLiteral(" and e.estdtultentr") + intervaloData(v, *f.dataUltimaEntrada);
    if (!f.empresas.isEmpty())
        s += QStringLiteral(" and e.estempparcod = any(cast(") + ParametroSQL(v, ArrayInteirosSQL(f.empresas)) + QStringLiteral(" as integer[]))");
    s += condicoesPreco(f, v);
    return s + u')';
}

// These columns need the joins of the full form of consultaPares, including u, fa and f.
// gtaliqefet carries the reduction and gtaliqefetorig doesn't: a rate of 18 with a reduction of 50
// gives 18 * (1 - 50 / 100) = 9 beside 18. The chkgrava columns answer 'N' for 'V' alone, so a
// missing fpe row gives 'S'. ordem is 0 for a book without a parent book and 1 for a derived one,
// which sorts the derived books last.
const QString kColunasPreco = QStringLiteral(
    "case when pr.precodisp = 'S' then 'X' else '' end as chk,"
    " case when coalesce(g.gtcod, 0) > 0 then 'S' else 'N' end as tem_trib,"
    " l.lpcod, l.lpdes, l.lpuf, coalesce(l.lplpcod, 0) as lplpcod, coalesce(l.lppercfrete, 0) as lppercfrete, l.lpempparcod,"
    " p.procod, p.proref, p.prodes, p.proncm, u.uvecodbar, u.uvedes, u.uveun, coalesce(pr.precoprocod, 0) as precoprocod,"
    " coalesce(p.profamcod, 0) as famcod, coalesce(fa.famdes, '') as famdes, coalesce(e.estqtde, 0) as estqtde,"
    " coalesce(pr.precomarkupideal, 0) as precomarkupideal,"
    " coalesce(e.estcustoreal, 0) as estcustoreal,"
    " coalesce(pr.precoperccom, 0) as precoperccom, coalesce(pr.precoperccomercial, 0) as precoperccomercial,"
    " coalesce(pr.precopercoutrasdespvenda, 0) as precopercoutrasdespvenda,"
    " coalesce(g.gtaliqefet, 0) * case when coalesce(g.gtbenefredaliqsaida, 0) > 0 then 1 - g.gtbenefredaliqsaida / 100 else 1 end as gtaliqefet,"
    " coalesce(g.gtaliqefet, 0) as gtaliqefetorig,"
    " coalesce(c.cstpiscofins_aliq_pis, 0) as cstpiscofins_aliq_pis, coalesce(c.cstpiscofins_aliq_cofins, 0) as cstpiscofins_aliq_cofins,"
    " coalesce(e.estaliqipi, 0) as estaliqipi,"
    " coalesce(em.emppercdespfixa, 0) as emppercdespfixa, coalesce(em.emppercirpj, 0) as emppercirpj, coalesce(em.empperccsll, 0) as empperccsll,"
    " coalesce(pr.precopercdespfixa, em.emppercdespfixa, 0) as precopercdespfixa,"
    " coalesce(pr.precomargideal, 0) as precomargideal, coalesce(pr.precovlvendafuturo, 0) as precovlvendafuturo,"
    " coalesce(pr.precovlvendaatual, 0) as precovlvendaatual, coalesce(pr.precopercdesc, 0) as precodesc,"
    " coalesce(pr.precopercaum, 0) as precoaum, coalesce(pr.precopercncontr, 0) as precopercncontr, pr.precoalthorario,"
    " coalesce(e.estaprovcredicms, 'N') as estaprovcredicms, e.estdtultentr, coalesce(e.estvlnfultentr, 0) as estvlnfultentr,"
    " coalesce(e.estvldescultentr, 0) as estvldescultentr, cast(e.estnfultentr as varchar(20)) as estnfultentr,"
    " e.estserieultentr, coalesce(e.estforparcodultentr, 0) as estforparcodultentr,"
    " coalesce(e.estvlfreteultentr, 0) as estvlfreteultentr, coalesce(e.estvlipiultentr, 0) as estvlipiultentr,"
    " coalesce(e.estvlstultentr, 0) as estvlstultentr, coalesce(e.estvloutrosultentr, 0) as estvloutrosultentr,"
    " coalesce(e.estcustocompra, 0) as estcustocompra, coalesce(e.estvlcredicmsultentr, 0) as estvlcredicmsultentr,"
    " coalesce(e.estperccredicmsultentr, 0) as estperccredicmsultentr,"
    " coalesce(e.estvlcredpiscofinsultentr, 0) as estvlcredpiscofinsultentr,"
    " coalesce(e.estperccredpiscofinsultentr, 0) as estperccredpiscofinsultentr,"
    " coalesce(e.estvloutrosdespfornultentr, 0) as estvloutrosdespfornultentr, coalesce(e.estaprovcredipi, 'N') as estaprovcredipi,"
    " coalesce(e.estvlcredipiultentr, 0) as estvlcredipiultentr, coalesce(e.estperccredipiultentr, 0) as estperccredipiultentr,"
    " coalesce(e.estvlsiscomexultentr, 0) as estvlsiscomexultentr, coalesce(e.estvlmarmercultentr, 0) as estvlmarmercultentr,"
    " coalesce(e.estvliiultentr, 0) as estvliiultentr, coalesce(e.estvlcredpisultentr, 0) as estvlcredpisultentr,"
    " coalesce(e.estvlcredcofinsultentr, 0) as estvlcredcofinsultentr, coalesce(e.estvlicmsultentr, 0) as estvlicmsultentr,"
    " coalesce(e.estvlcredicmsultentr, 0) * case when coalesce(g.gtbenefredaliqentrada, 0) > 0 then 1 - g.gtbenefredaliqentrada / 100 else 1 end as vlcredicmsefet,"
    " coalesce(e.estperccredicmsultentr, 0) * case when coalesce(g.gtbenefredaliqentrada, 0) > 0 then 1 - g.gtbenefredaliqentrada / 100 else 1 end as perccredicmsefet,"
    " coalesce(e.estperccredicmsefetultentr, g.gtperccredicmsbenef, 0) as gtperccredicmsbenef,"
    " coalesce(em.empaprovcredpiscofins, 'N') as empaprovcredpiscofins,"
    " case when f.fpefretetipovalor = 'V' then 'N' else 'S' end as chkgravapercfrete,"
    " case when f.fpeipitipovalor = 'V' then 'N' else 'S' end as chkgravapercipi,"
    " case when f.fpesttipovalor = 'V' then 'N' else 'S' end as chkgravapercst,"
    " case when f.fpeoutrasdesptipovalor = 'V' then 'N' else 'S' end as chkgravapercoutrasdesp,"
    " case when f.fpeoutrasdespforntipovalor = 'V' then 'N' else 'S' end as chkgravapercoutrasdespforn,"
    " coalesce(g.gtibsaliqmun, 0) as gtibsaliqmun, coalesce(g.gtibspercredmun, 0) as gtibspercredmun,"
    " coalesce(g.gtibsaliquf, 0) as gtibsaliquf, coalesce(g.gtibspercreduf, 0) as gtibspercreduf,"
    " coalesce(g.gtcbsaliq, 0) as gtcbsaliq, coalesce(g.gtcbspercred, 0) as gtcbspercred,"
    " case when coalesce(l.lplpcod, 0) > 0 then 1 else 0 end as ordem");

// every book with the product's stock row in the book's company, for the products the caller's
// condition names; the book filters and the price conditions close it
TFiltroSQL consultaPares(const TFiltrosPrecificacao &f, const QString &colunas, const TFiltroSQL &produtos, bool soPares = false)
{
    TFiltroSQL r;
    // These inner joins fix what a pair is: a book whose company exists, and a product with a
    // stock row in that company that isn't out of line.
    r.sql = QStringLiteral("select ") + colunas
            + QStringLiteral(" from lp l join emp em on em.empparcod = l.lpempparcod"
                             " join est e on e.estempparcod = l.lpempparcod and coalesce(e.estforalinha, 'N') <> 'S'"
                             " join pro p on p.procod = e.estprocod");
    // the pairs alone (the instant changes) take only what their conditions read: the products
    // come from the product list, which already asks for the stock packaging
    if (!soPares)
        r.sql += QStringLiteral(" join lateral (select uvedes, uvecodbar, uveun from uve where uveprocod = p.procod and uvetipo = 'P'"
                                " order by uvecod limit 1) u on true left join fam fa on fa.famcod = p.profamcod");
    // A left join, so a product that has no price in a book yet still appears there; its amounts
    // then come out as zero and precoprocod as 0.
    r.sql += QStringLiteral(" left join preco pr on pr.precolpcod = l.lpcod and pr.precoprocod = p.procod");
    if (!soPares)
        r.sql += QStringLiteral(" left join fpe f on f.fpeempparcod = e.estempparcod and f.fpeprocod = p.procod"
                                " and f.fpeforparcod = e.estforparcodultentr");
    // The full form needs the tax joins even without a tax filter, because kColunasPreco reads c
    // and g.
    if (!soPares || precisaImpostos(f)) r.sql += juncoesImpostos();
    // A condition that holds for real products gives the statement its where, so each later piece
    // can start with "and" whether or not the others are present.
    r.sql += QStringLiteral(" where p.procod > 0");
    // Joined while r.valores is still empty: the condition comes with its own placeholders, such
    // as the :0 of LerPrecosPrecificacao, and its values have to take the first places.
    JuntarFiltroSQL(r, QString(), produtos);
    if (!f.uf.isEmpty()) r.sql += QStringLiteral(" and upper(l.lpuf) = upper(") + ParametroSQL(r.valores, f.uf) + u')';
    if (!f.livros.isEmpty())
        r.sql += QStringLiteral(" and l.lpcod = any(cast(") + ParametroSQL(r.valores, ArrayInteirosSQL(f.livros)) + QStringLiteral(" as integer[]))");
    if (!f.empresas.isEmpty())
        r.sql += QStringLiteral(" and e.estempparcod = any(cast(") + ParametroSQL(r.valores, ArrayInteirosSQL(f.empresas))
                 + QStringLiteral(" as integer[]))");
    // The customer condition comes before the price conditions in the text, and both calls append
    // to r.valores, so the two lines keep this order.
    r.sql += condicaoClientes(f, r.valores);
    r.sql += condicoesPreco(f, r.valores);
    return r;
}

} // namespace

// The texts use the aliases e, pr and em, and c and g for the values that usaImpostos names, so
// the statement around them has to join these.
QString ExpressaoValorFiltro(TValorFiltroPreco v, bool varejo)
{
    switch (v) {
    case TValorFiltroPreco::PrecoAtual: return QStringLiteral("coalesce(pr.precovlvendaatual, 0)");
    case TValorFiltroPreco::PrecoFuturo: return QStringLiteral("coalesce(pr.precovlvendafuturo, 0)");
    case TValorFiltroPreco::PrecoIdeal:
        // A cost of 100 with loads of 30 and an ideal margin of 20 gives 100 / (1 - 50 / 100) =
        // 200. When loads and margin add up to exactly 100, nullif turns the zero divisor into
        // null and the result is 0 instead of a division error.
        return QStringLiteral("coalesce(round(coalesce(e.estcustoreal, 0) / nullif(1 - (%1 + coalesce(pr.precomargideal, 0)) / 100, 0), 4), 0)")
            .arg(cargasFiltro(varejo));
    // The bare column is passed, without coalesce, because margemFiltro deals with null and zero
    // itself.
    case TValorFiltroPreco::MargemAtual: return margemFiltro(QStringLiteral("pr.precovlvendaatual"), varejo);
    case TValorFiltroPreco::MargemFutura: return margemFiltro(QStringLiteral("pr.precovlvendafuturo"), varejo);
    case TValorFiltroPreco::MargemIdeal: return QStringLiteral("coalesce(pr.precomargideal, 0)");
    }
    return QStringLiteral("0");
}

TFiltroSQL ConsultaProdutosPrecificacao(const TFiltrosPrecificacao &f, int empresaAtual)
{
    TFiltroSQL r;
    r.sql = QStringLiteral("select p.procod, p.proref, p.prodes, u.uvedes, p.proncm, coalesce(m.marcasdes, '') as marcasdes, u.uvecodbar,"
                           " coalesce((select sum(es.estqtde) from est es where es.estprocod = p.procod and es.estempparcod = ");
    // The company's placeholder stands in the select list, ahead of the filters, so its value has
    // to be the first in the list. It limits the stock total, not which products are listed.
    r.sql += ParametroSQL(r.valores, empresaAtual);
    // The lateral join takes the packaging of type 'P' with the lowest uvecod, so a product has
    // one row even with several. Being an inner join, it drops products that have none.
    r.sql += QStringLiteral("), 0) as qtdetotal from pro p"
                            " join lateral (select uvedes, uvecodbar from uve where uveprocod = p.procod and uvetipo = 'P'"
                            " order by uvecod limit 1) u on true"
                            " left join marcas m on m.marcascod = p.promarcascod where p.procod > 0");
    r.sql += condicoesProduto(f, r.valores);
    r.sql += existeEstoque(f, r.valores);
    // procod settles the order between equal descriptions; without it, limit and offset could
    // repeat a product on two pages or miss it.
    r.sql += QStringLiteral(" order by p.prodes, p.procod");
    return r;
}

namespace {

// A page of the product list, and its count, read the filtered products of a department or
// so (a few thousand rows) and sort them: once the catalogue passed a few hundred thousand
// products the planner gave that read to parallel workers, whose start (45 ms on a busy server)
// cost more than the read itself, so the same department's page cost 1.3x-1.5x what it did over
// a tenth of the catalogue. These reads run without them, in a transaction of their own (or the
// caller's) that the setting ends with.
template <class Leitura>
void semTrabalhadoresParalelos(Leitura leitura)
{
    // The variable's address names the owner of the transaction; being static, it stays the same
    // from call to call.
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // Has to run inside the transaction and before the read: set local has no effect outside
        // one and ends with it.
        ExecutarComando(QStringLiteral("set local max_parallel_workers_per_gather = 0"));
        leitura();
    });
}

} // namespace

std::vector<TProdutoPrecificacao> LerProdutosPrecificacao(const TFiltrosPrecificacao &f, int empresaAtual, int limite,
                                                          int deslocamento)
{
    TFiltroSQL c = ConsultaProdutosPrecificacao(f, empresaAtual);
    // The limit and offset close the text, so their values follow those of the filters.
    c.sql += QStringLiteral(" limit ") + ParametroSQL(c.valores, limite);
    c.sql += QStringLiteral(" offset ") + ParametroSQL(c.valores, deslocamento);
    std::vector<TProdutoPrecificacao> r;
    // Declared outside the lambda because the rows are walked after the transaction block has
    // ended.
    std::unique_ptr<TConsulta> q;
    semTrabalhadoresParalelos([&] { q = AbrirConsulta(c.sql, QVariant(c.valores)); });
    for (; !q->eof(); q->proximo()) {
        TProdutoPrecificacao p;
        p.procod = q->inteiro(QStringLiteral("procod"));
        p.proref = q->texto(QStringLiteral("proref"));
        p.prodes = q->texto(QStringLiteral("prodes"));
        p.uvedes = q->texto(QStringLiteral("uvedes"));
        p.proncm = q->texto(QStringLiteral("proncm"));
        p.marcasdes = q->texto(QStringLiteral("marcasdes"));
        p.uvecodbar = q->texto(QStringLiteral("uvecodbar"));
        p.qtdeTotal = q->decimal(QStringLiteral("qtdetotal"));
        r.push_back(p);
    }
    return r;
}

int ContarProdutosPrecificacao(const TFiltrosPrecificacao &f, int empresaAtual)
{
    // Counts over the same statement that the pages are cut from, so the total and the list follow
    // the same filters.
    const TFiltroSQL c = ConsultaProdutosPrecificacao(f, empresaAtual);
    QVariant total;
    semTrabalhadoresParalelos([&] { total = SelecionarValor(QStringLiteral("select count(*) from (") + c.sql + QStringLiteral(") x"), QVariant(c.valores)); });
    return ValorInteiro(total);
}

std::vector<TLinhaPrecificacao> LerPrecosPrecificacao(const TFiltrosPrecificacao &f, const QList<int> &produtos)
{
    std::vector<TLinhaPrecificacao> r;
    // Without products there is nothing to price, and the database isn't asked.
    if (produtos.isEmpty()) return r;
    TFiltroSQL prods;
    prods.sql = QStringLiteral(" and p.procod = any(cast(:0 as integer[]))");
    prods.valores << ArrayInteirosSQL(produtos);
    TFiltroSQL c = consultaPares(f, kColunasPreco, prods);
    // Keeps a product's books together, those without a parent book first, and lpcod settles equal
    // descriptions.
    c.sql += QStringLiteral(" order by p.procod, ordem, l.lpdes, l.lpcod");
    auto q = AbrirConsulta(c.sql, QVariant(c.valores));
    LerLinhasPrecificacao(*q, r);
    return r;
}

// The price conditions act twice: inside the product list one passing pair is enough to keep the
// product, and then consultaPares asks them again of each pair. A product with three books, of
// which one passes, therefore gives one pair.
TFiltroSQL ConsultaParesPrecificacao(const TFiltrosPrecificacao &f, int empresaAtual)
{
    const TFiltroSQL produtos = ConsultaProdutosPrecificacao(f, empresaAtual);
    TFiltroSQL sub;
    sub.sql = QStringLiteral(" and p.procod in (select sp.procod from (") + produtos.sql + QStringLiteral(") sp)");
    sub.valores = produtos.valores;
    return consultaPares(f, QStringLiteral("p.procod, l.lpcod"), sub, true);
}

TFiltroSQL ConsultaPrecosLivro(const TFiltrosPrecificacao &filtros, int empresaDosLivros)
{
    // A copy, so that the retail loads apply whatever the caller had set in varejo, and the
    // caller's filters stay as they were.
    TFiltrosPrecificacao f = filtros;
    f.varejo = true;
    TFiltroSQL doPar;
    doPar.sql = condicoesProduto(f, doPar.valores);
    if (empresaDosLivros > 0) doPar.sql += QStringLiteral(" and e.estempparcod = ") + ParametroSQL(doPar.valores, empresaDosLivros);
    if (f.aplicacao != 0) doPar.sql += QStringLiteral(" and e.estappcod = ") + ParametroSQL(doPar.valores, f.aplicacao);
    // f is the fpe row of the last entry's supplier, so this keeps the products whose last entry
    // came from the chosen one. The alias exists because the full form of consultaPares is used
    // below.
    if (f.fornecedor != 0) doPar.sql += QStringLiteral(" and f.fpeforparcod = ") + ParametroSQL(doPar.valores, f.fornecedor);
    if (f.apenasMarcados) doPar.sql += QStringLiteral(" and pr.precodisp = 'S'");
    if (f.dataUltimaEntrada) doPar.sql += QStringLiteral(" and e.estdtultentr") + intervaloData(doPar.valores, *f.dataUltimaEntrada);
    TFiltroSQL c = consultaPares(f, kColunasPreco, doPar);
    // Follows the description first, as a book is read by product name; ordem then puts derived
    // books after the others.
    c.sql += QStringLiteral(" order by p.prodes, ordem, l.lpdes, p.procod, l.lpcod");
    return c;
}

std::vector<TLinhaPrecificacao> LerPrecosLivro(const TFiltrosPrecificacao &f)
{
    // the books' company, when they share one, goes into the statement as a value
    int empresa = 0;
    if (!f.livros.isEmpty()) {
        auto e = AbrirConsulta(QStringLiteral("select min(lpempparcod) as primeira, max(lpempparcod) as ultima from lp"
                                              " where lpcod = any(cast(:0 as integer[]))"),
                               {ArrayInteirosSQL(f.livros)});
        // The aggregates give one row even when no book matches, with nulls, hence the test before
        // reading. Books of companies 3 and 3 give 3 and 3, so empresa is 3; books of companies 3
        // and 5 leave it at 0, and ConsultaPrecosLivro adds no company condition.
        if (!e->nulo(0) && e->inteiro(0) == e->inteiro(1)) empresa = e->inteiro(0);
    }
    const TFiltroSQL c = ConsultaPrecosLivro(f, empresa);
    std::vector<TLinhaPrecificacao> r;
    TConsulta q(c.sql);
    q.definirParametros(QVariant(c.valores));
    AbrirTabela(q);
    LerLinhasPrecificacao(q, r);
    return r;
}
