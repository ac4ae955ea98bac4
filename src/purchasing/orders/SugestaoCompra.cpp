/*
 * Builds the SQL that suggests what to buy from one supplier, together with its bound values;
 * running it is left to the caller. The statement works in stages: sales per product, stock rows
 * joined with the supplier's terms, minimum and reorder point, target stock, need, and lastly the
 * suggestion or excess. Quantities are worked out in stock units, and the columns starting with
 * "for_" repeat them in supplier packages by dividing by fpemult. Text and values must grow
 * together, because each placeholder is created as its value is appended.
 */
#include "purchasing/orders/SugestaoCompra.h"

#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QLocale>

namespace {

// "%" and "_" typed in the search are literal
QString padraoBusca(const QString &texto)
{
    // The backslash is doubled first; done last, it would also double the ones just put before "%"
    // and "_". A search for 10%_a becomes %10\%\_a%, which finds that text anywhere in the column.
    QString t = texto;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

} // namespace

TFiltroSQL SqlSugestaoCompra(const TFiltroSugestaoCompra &f)
{
    TFiltroSQL r;
    // A reference into the result, so every ParametroSQL call below adds straight to the list that
    // is returned.
    QVariantList &v = r.valores;
    // values are bound in the order their placeholders appear: company, supplier and the
    // order's products first, then the filters of the stock rows, then those of the list
    const QString pEmpresa = ParametroSQL(v, f.empresa);
    const QString pFornecedor = ParametroSQL(v, f.fornecedor);
    // The order's products only mark their rows with 'S' in the column presente; they neither add
    // rows nor remove them.
    const QString pPresentes = ParametroSQL(v, ArrayInteirosSQL(f.produtosNoPedido));
    // the sales read bind their own copies (no reference to the parameters' row, so the server
    // may read them in parallel)
    const QString pEmpresaVendas = ParametroSQL(v, f.empresa);
    const QString pEmpresaCatalogo = ParametroSQL(v, f.empresa);
    const QString pFornecedorCatalogo = ParametroSQL(v, f.fornecedor);
    QString filtrosBase;
    // A blank search adds no condition. Otherwise the pattern is bound once for each of the three
    // columns; the product code is compared as text, so 12 also finds 120 and 512.
    if (!f.busca.trimmed().isEmpty()) {
        const QString padrao = padraoBusca(f.busca.trimmed());
        const QString p1 = ParametroSQL(v, padrao);
        const QString p2 = ParametroSQL(v, padrao);
        const QString p3 = ParametroSQL(v, padrao);
        filtrosBase += QStringLiteral(" and (cast(e.est_pro_cod as text) like %1 or e.est_pro_des like %2 or e.est_uve_des like %3)").arg(p1, p2, p3);
    }
    // The column names are constants of this table and only the numbers are bound. A new code
    // filter needs just one more entry here, provided the column exists in the stock view.
    const struct {
        int valor;
        const char *coluna;
    } codigos[] = {{f.departamento, "e.est_depp_cod"}, {f.secao, "e.est_secp_cod"}, {f.categoria, "e.est_cat_cod"},
                   {f.subcategoria, "e.est_scat_cod"}, {f.produto, "e.est_pro_cod"}};
    // A code of 0 or less means no filter: department 3 with section 0 adds only the department
    // condition.
    for (const auto &c : codigos)
        if (c.valor > 0) filtrosBase += QStringLiteral(" and %1 = %2").arg(QLatin1String(c.coluna), ParametroSQL(v, c.valor));

    // the months' short names in Portuguese, whatever the server's language
    QStringList nomesMeses;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // The query picks a name by month number, and SQL arrays start at 1, so all twelve must be
    // added in calendar order. An empty name is still appended, as skipping it would shift the
    // later months. "jan." becomes "Jan".
    for (int m = 1; m <= 12; ++m) {
        QString n = br.monthName(m, QLocale::ShortFormat);
        n.remove(u'.');
        if (!n.isEmpty()) n[0] = n[0].toUpper();
        nomesMeses << n;
    }
    // Bound once, though its placeholder appears four times in the text. In February, the month
    // three back is November, so element 11 is taken.
    const QString pMeses = ParametroSQL(v, ArrayTextosSQL(nomesMeses));
    // Fixed text used in two places, the supplier's products and the sales read, so both cover the
    // same products. When a product is listed under both types, the descending sort on fpetipo
    // makes "distinct on" keep the 'P' row, and with it that row's multiplier and supplier code.
    const QString tipo = f.tipoFornecedor == TFiltroSugestaoCompra::Principal     ? QStringLiteral("fpetipo = 'P'")
                         : f.tipoFornecedor == TFiltroSugestaoCompra::Alternativo ? QStringLiteral("fpetipo = 'A'")
                                                                                  : QStringLiteral("fpetipo in ('P', 'A')");
    // Say turnover is 2 a day, purchase cycle 30 days, lead time 10, safety margin 5, 15 units
    // available, none on order, no registered minimums or reorder point, and 12 units per package.
    // The minimum is 10 x 2 = 20, the target 2 x 30 + 20 = 80 and the need 65. Buying is allowed
    // because 15 is not above the reorder point, 2 x (10 + 5) = 30; the result is 65 units, or 5
    // packages. Without an entry in the last four months, the target falls to 20 + 5 x 2 = 30 and
    // the need to 15.
    r.sql = QStringLiteral(
        "with parametros as (select cast(%1 as integer) as empresa, cast(%2 as integer) as fornecedor, "
        "cast(%3 as integer[]) as presentes), "
        "meses as (select current_date as hoje, current_date - 90 as d90, cast(date_trunc('month', current_date) as date) as m0, "
        "cast(date_trunc('month', current_date) - interval '1 month' as date) as m1, "
        "cast(date_trunc('month', current_date) - interval '2 months' as date) as m2, "
        "cast(date_trunc('month', current_date) - interval '3 months' as date) as m3, "
        "cast(date_trunc('month', current_date) - interval '4 months' as date) as m4), "
        "fornecedor_selecionado as (select f.forparcod, greatest(coalesce(f.for_freq_compra, 0), 0) as freq, "
        "greatest(coalesce(f.forpze, 0), 0) as prazo, greatest(coalesce(f.formargsegest, 0), 0) as margem "
        "from forn f, parametros p where f.forparcod = p.fornecedor), "
        "fpe_elegivel as (select distinct on (fpeprocod) fpeprocod, "
        "case when coalesce(fpemult, 0) > 0 then fpemult else 1 end as fpemult, fpecodproforn "
        "from fpe, parametros p where fpeempparcod = p.empresa and fpeforparcod = p.fornecedor and %4 "
        "order by fpeprocod, fpetipo desc), "
        // one reading of the period's sales per product, the month bounds worked out once
        // (so the server may read them in parallel and group by product alone)
        "vendas as (select v.fat_pro_cod, "
        "sum(v.fat_qtmult) filter (where v.fat_nf_dtemi >= (select m3 from meses) and v.fat_nf_dtemi < (select m2 from meses)) as qtant3, "
        "sum(v.fat_qtmult) filter (where v.fat_nf_dtemi >= (select m2 from meses) and v.fat_nf_dtemi < (select m1 from meses)) as qtant2, "
        "sum(v.fat_qtmult) filter (where v.fat_nf_dtemi >= (select m1 from meses) and v.fat_nf_dtemi < (select m0 from meses)) as qtant1, "
        "sum(v.fat_qtmult) filter (where v.fat_nf_dtemi >= (select m0 from meses)) as qtatual, "
        // the daily turnover of sd.vw_est (the last 90 days / 90) from the same reading
        "sum(v.fat_qtmult) filter (where v.fat_nf_dtemi >= (select d90 from meses)) / 90.0 as giro "
        "from sd.vw_fat v where v.fat_emp_cod = %6 and coalesce(v.fat_nf_sta, '') <> 'EX' "
        "and v.fat_opnftipo_cod in ('VE', 'VI', 'VV') "
        "and v.fat_nf_dtemi >= cast(date_trunc('month', current_date) - interval '4 months' as date) and v.fat_nf_dtemi <= current_date "
        "and v.fat_pro_cod in (select fpeprocod from fpe where fpeempparcod = %7 and fpeforparcod = %8 and %4) group by v.fat_pro_cod), "
        "base as (select e.est_emp_cod, e.est_pro_cod, e.est_pro_des, e.est_uve_cod, e.est_uve_des, e.est_uve_un, e.est_uve_mult, "
        "e.est_dtultentr, e.est_qtultentr, e.est_vlultentr, e.est_qt, e.est_qtdisp, e.est_qtmin, e.est_qtcompra, e.est_qtpontoped, "
        "e.est_qtpedmin, e.est_custocompra, e.est_custoreal, e.est_aprovcredicms, e.est_foralinha, e.est_depp_cod, e.est_secp_cod, "
        "e.est_cat_cod, e.est_scat_cod, fs.freq, fs.prazo, fs.margem, fe.fpemult, fe.fpecodproforn, "
        "coalesce(vd.qtant3, 0) as qtant3, coalesce(vd.qtant2, 0) as qtant2, coalesce(vd.qtant1, 0) as qtant1, "
        "coalesce(vd.qtatual, 0) as qtatual, coalesce(e.est_qtdisp, 0) as disponivel, coalesce(vd.giro, 0) as giro, "
        "e.est_qtmin as minimo_cadastrado, coalesce(e.est_qtcompra, 0) as chegar, coalesce(e.est_qtpontoped, 0) as pp_cadastro, "
        "e.est_qtpedmin as pedido_minimo, e.est_dtultentr as dt_entrada "
        "from sd.vw_est e join parametros p on e.est_emp_cod = p.empresa "
        "join fpe_elegivel fe on fe.fpeprocod = e.est_pro_cod cross join fornecedor_selecionado fs "
        "left join vendas vd on vd.fat_pro_cod = e.est_pro_cod where e.est_foralinha = 'N'%5), "
        "referencias as (select b.*, (b.freq > 0 and b.dt_entrada is not null "
        "and b.dt_entrada between current_date - interval '4 months' and current_date) as ciclo_valido, "
        "case when b.minimo_cadastrado > 0 then b.minimo_cadastrado else b.prazo * b.giro end as minimo_legado, "
        "case when b.pp_cadastro > 0 then b.pp_cadastro * b.fpemult "
        "else b.giro * (b.prazo + b.margem) + greatest(coalesce(b.minimo_cadastrado, 0), 0) end as pp_interno, "
        "greatest(coalesce(b.pedido_minimo, 0), 0) * b.fpemult as pedmin_interno from base b), "
        "alvos as (select r.*, r.minimo_legado + r.margem * r.giro as ideal_legado, "
        "case when r.ciclo_valido then r.giro * r.freq + r.minimo_legado else r.minimo_legado + r.margem * r.giro end as alvo_ciclo "
        "from referencias r), "
        "necessidades as (select a.*, a.alvo_ciclo - a.disponivel - a.chegar as necessidade_ciclo, "
        "(a.disponivel + a.chegar <= a.pp_interno) as compra_autorizada from alvos a), "
        "sugestoes as (select n.*, case when not n.compra_autorizada or n.necessidade_ciclo <= 0 then 0 "
        "else greatest(n.necessidade_ciclo, n.pedmin_interno) end as sugestao_ciclo, "
        "greatest(-n.necessidade_ciclo, 0) as excesso_ciclo from necessidades n), "
        "saida as (select case when s.est_pro_cod = any(p.presentes) then 'S' else ' ' end as presente, "
        "s.est_pro_cod, s.est_pro_des, s.est_uve_un, s.est_uve_cod, "
        "left(cast(cast(coalesce(s.est_uve_mult, 1) as integer) as text) || ' X ' || coalesce(s.est_uve_des, ''), 40) as est_uve_des, "
        "s.est_dtultentr, s.est_qtultentr, s.est_vlultentr, "
        "(cast(%9 as text[]))[extract(month from date_trunc('month', current_date) - interval '3 months')::int] as des_mes_ant3, "
        "(cast(%9 as text[]))[extract(month from date_trunc('month', current_date) - interval '2 months')::int] as des_mes_ant2, "
        "(cast(%9 as text[]))[extract(month from date_trunc('month', current_date) - interval '1 month')::int] as des_mes_ant1, "
        "(cast(%9 as text[]))[extract(month from current_date)::int] as des_mes_atual, s.qtant3, s.qtant2, s.qtant1, s.qtatual, "
        "s.est_qt, s.est_qtdisp, s.giro as est_girodia, case when s.giro > 0 then round(s.est_qt / s.giro, 2) end as est_duracao, "
        "case when s.giro > 0 then round(s.est_qtdisp / s.giro, 2) end as est_duracaodisp, s.minimo_legado as est_qtmin, s.est_qtcompra, "
        "round(s.ideal_legado) as qtideal, round(s.sugestao_ciclo) as qtsug, s.excesso_ciclo as qtexesso, "
        "round(s.prazo) as forpze, round(s.margem) as formargsegest, s.fpecodproforn, s.fpemult, "
        "s.est_custocompra, s.est_custoreal, s.est_aprovcredicms, "
        "s.giro / s.fpemult as for_est_girodia, s.disponivel / s.fpemult as for_est_qtdisp, s.chegar / s.fpemult as for_est_qtcompra, "
        "s.excesso_ciclo / s.fpemult as for_qtexesso, s.qtant3 / s.fpemult as for_qtant3, s.qtant2 / s.fpemult as for_qtant2, "
        "s.qtant1 / s.fpemult as for_qtant1, s.qtatual / s.fpemult as for_qtatual, s.est_qtultentr / s.fpemult as for_est_qtultentr, "
        "round(s.minimo_legado / s.fpemult) as for_est_qtmin, round(s.ideal_legado / s.fpemult) as for_qtideal, "
        "round(s.sugestao_ciclo / s.fpemult) as for_qtsug, s.est_vlultentr * s.fpemult as for_est_vlultentr, "
        "s.est_custocompra * s.fpemult as for_est_custocompra "
        "from sugestoes s, parametros p) "
        "select distinct s.* from saida s where 1 = 1")
                .arg(pEmpresa, pFornecedor, pPresentes, tipo, filtrosBase, pEmpresaVendas, pEmpresaCatalogo, pFornecedorCatalogo, pMeses);
    // The text ends in "where 1 = 1", so each condition from here on can start with "and". This
    // one tests the rounded package figure: 5 units of a 12-unit package round to 0 packages and
    // the product is left out, though its suggestion in units is above 0.
    if (f.condicao == TFiltroSugestaoCompra::ComSugestao) r.sql += QStringLiteral(" and floor(s.for_qtsug) > 0");
    // The excess in packages is not rounded, so floor asks for at least one whole package: 20
    // units of 12 pass, 11 do not.
    if (f.condicao == TFiltroSugestaoCompra::ComExcesso) r.sql += QStringLiteral(" and floor(s.for_qtexesso) > 0");
    Decimal d;
    // A limit that cannot be read as a number, such as an empty field, adds no condition. The
    // limits are inclusive and compare stock units, not packages, and their values are bound last
    // because their text comes last.
    if (Decimal::tentarLer(f.minimoDe, d)) r.sql += QStringLiteral(" and s.est_qtmin >= ") + ParametroSQL(v, QVariant::fromValue(d));
    if (Decimal::tentarLer(f.minimoAte, d)) r.sql += QStringLiteral(" and s.est_qtmin <= ") + ParametroSQL(v, QVariant::fromValue(d));
    if (Decimal::tentarLer(f.sugestaoDe, d)) r.sql += QStringLiteral(" and s.qtsug >= ") + ParametroSQL(v, QVariant::fromValue(d));
    if (Decimal::tentarLer(f.sugestaoAte, d)) r.sql += QStringLiteral(" and s.qtsug <= ") + ParametroSQL(v, QVariant::fromValue(d));
    // Indexed by the value of f.ordem, so the entries must follow the order of that enum, and a
    // new sort order needs its own entry. The column must also be one that saida returns, since a
    // "select distinct" can sort only by what it selects.
    static const char *const ordens[] = {"s.est_pro_cod", "s.est_pro_des", "s.est_girodia"};
    if (f.ordem != TFiltroSugestaoCompra::SemOrdem) {
        r.sql += QStringLiteral(" order by ") + QLatin1String(ordens[f.ordem]);
        // There is no second sort key, so products with equal turnover come in no fixed order.
        if (f.decrescente) r.sql += QStringLiteral(" desc");
    }
    return r;
}
