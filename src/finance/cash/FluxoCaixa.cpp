/*
 * Builds the one SQL statement behind both views of the cash flow, together with its five bound
 * values. The daily and monthly methods differ in the number of pivot columns, in the flag that
 * numbers a movement by day or by month, and in the date range. Inside the statement, movements
 * are numbered by period, netted per period, accumulated, laid out as typed lines and finally
 * pivoted into columns.
 */
#include "finance/cash/FluxoCaixa.h"

namespace {

// The pivot of periods 1..colunas; periods past the last one (days 29-31 of a shorter month)
// have no row at all, so every line is empty there. Values in order: months or days, first
// day, last day, first day again (the opening balance), last period.
QString SQLFluxoCaixa(int colunas)
{
    QString s = QStringLiteral(
        "with base as (select cast(case when cast(:0 as boolean) then extract(month from f.dt) else extract(day from f.dt) end as integer) as periodo,"
        "                     f.tipo, f.descricao, f.vl"
        "                from sd.vw_fluxo_caixa f where f.dt between :1 and :2),"
        " s0 as (select sum(fretsaldovlsaldo) as saldo from f_retornar_saldo_anterior(:3)),"
        " liq as (select g.periodo,"
        "                sum(case b.tipo when 'ENTRADA' then b.vl when 'SAIDA' then -b.vl else 0 end) as liquido,"
        "                count(b.tipo) filter (where b.tipo <> 'ENTRADA_INADIMPLENTE') as qt,"
        "                sum(b.vl) filter (where b.tipo = 'ENTRADA_INADIMPLENTE') as inad"
        "           from generate_series(1, cast(:4 as integer)) as g (periodo) left join base b on b.periodo = g.periodo group by g.periodo),"
        " acum as (select periodo, case when qt > 0 then liquido end as operacional,"
        "                 coalesce(sum(liquido) over (order by periodo rows between unbounded preceding and 1 preceding), 0) as antes,"
        "                 coalesce(sum(liquido) over (order by periodo), 0) as ate, inad,"
        "                 coalesce(sum(inad) over (order by periodo), 0) as inad_ate from liq),"
        " linhas as ("
        "  select 1 as ordem, 'SALDO_INICIAL' as tipo, 'SALDO INICIAL' as descricao, a.periodo, s0.saldo + a.antes as vl from acum a cross join s0"
        "  union all select 2, 'ENTRADA', descricao, periodo, sum(vl) from base where tipo = 'ENTRADA' group by descricao, periodo"
        "  union all select 3, 'TOTAL_ENTRADA', 'TOTAL DAS ENTRADAS', periodo, sum(vl) from base where tipo = 'ENTRADA' group by periodo"
        "  union all select 4, tipo, descricao, periodo, sum(vl) from base where tipo not in ('ENTRADA', 'ENTRADA_INADIMPLENTE')"
        "            group by tipo, descricao, periodo"
        "  union all select 5, 'TOTAL_SAIDA', 'TOTAL DAS SAIDAS', periodo, sum(vl) from base where tipo = 'SAIDA' group by periodo"
        "  union all select 6, 'SALDO_OPERACIONAL', 'SALDO OPERACIONAL (E-S)', periodo, operacional from acum"
        "  union all select 7, 'SALDO_ACUMULADO', 'SALDO ACUMULADO (SALDO+E-S)', a.periodo, s0.saldo + a.ate from acum a cross join s0"
        "  union all select 8, 'TOTAL_INADIMPLENTE', 'INADIMPLENTES', periodo, inad from acum"
        "  union all select 9, 'ACUMULADO_INADIMPLENTE', 'ACUMULADO INADIMPLENTE', periodo, inad_ate from acum)"
        " select ordem, cast(tipo as varchar(255)) as tipo, cast(descricao as varchar(255)) as descricao");
    // Period 1 becomes vl_01 and period 12 vl_12. A period with no row for the line gives null,
    // not zero.
    for (int k = 1; k <= colunas; ++k)
        s += QStringLiteral(", sum(vl) filter (where periodo = %1) as vl_%2").arg(k).arg(k, 2, 10, QLatin1Char('0'));
    // ordem comes first because it fixes the sequence of the blocks; descriptions run backwards
    // within a type.
    s += QStringLiteral(" from linhas group by ordem, tipo, descricao order by ordem, tipo, descricao desc");
    return s;
}

} // namespace

TFiltroSQL TFluxoCaixa::SQLDiario(const QDate &hoje)
{
    // Stepping a month forward and a day back finds the last day: 1 February 2024 gives 1 March,
    // then 29 February. The fifth value is then 29, which leaves vl_30 and vl_31 empty.
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    return {SQLFluxoCaixa(31), {false, primeiro, primeiro.addMonths(1).addDays(-1), primeiro, hoje.daysInMonth()}};
}

TFiltroSQL TFluxoCaixa::SQLMensal(const QDate &hoje)
{
    // The range is the whole calendar year, so months after hoje are included too.
    return {SQLFluxoCaixa(12), {true, QDate(hoje.year(), 1, 1), QDate(hoje.year(), 12, 31), QDate(hoje.year(), 1, 1), 12}};
}
