-- The cash statement's movement list (finance/cash, TExtratoCaixa::SQLMovimentos): the live
-- movements of the period (by conciliation date, or by launch date with a conciliation date
-- filled) of the listed boxes (empty: every box), narrowed by the other filters (null or
-- empty: not applied), each with its box's balance at the start of its day and the running
-- balance of the listed rows of the same box and day.
--
-- A function so that its plan is kept: the statement's plan (the view's joins, the day sums
-- and the balances) costs more to make than to run, and a bound statement sent by the program
-- is planned again at every run; here the plan is made once per session (generic plan) and
-- the balance function is inlined into it (its arguments are the rows' own values).
create or replace function f_extrato_caixa_movimentos(
    p_de date, p_ate date, p_por_lancamento boolean, p_caixas integer[], p_cobrancas integer[],
    p_conta integer, p_parceiro integer, p_empresas integer[], p_documento text,
    p_valor_de numeric, p_valor_ate numeric, p_centros integer[])
returns table ("check" varchar, c_cxmvempparcod integer, cxmvempparcod integer, cxmv_cx_des varchar, cxmvcod integer,
               cxmv_d_conc date, cxmvdlanc timestamp, credito numeric, debito numeric, acumulado numeric,
               cxmv_conta_id integer, conta_descricao varchar, tctdoc varchar, doc_notafiscal varchar, docparc varchar,
               cxmv_par_des varchar, cxmv_cc_id integer, cc_descricao varchar, cxmvobs varchar, cxmv_fun_des varchar,
               historico varchar, cxmv_tipo varchar, tipo varchar, cxmvcheckdt timestamp, cxmvcheckusuparcod integer,
               cxmv_cx_cod integer, cxmv_par_cod integer, fretsaldodt date, fretsaldovlsaldo numeric, cxmv_vl numeric,
               cxmv_vlnat numeric, cxmv_conta_codigo varchar, conta_dvenc timestamp, conta_dtemi timestamp,
               conta_contabil varchar)
language plpgsql stable
set plan_cache_mode = force_generic_plan
as $$
#variable_conflict use_column
declare
    -- the rows are always reached through the (box, conciliation day) index: every box when
    -- none is listed, the whole conciliation range when the period is by launch date
    v_caixas integer[] := case when coalesce(cardinality(p_caixas), 0) = 0 then array(select cxcod from cx) else p_caixas end;
    v_de date := case when p_por_lancamento then date '-infinity' else p_de end;
    v_ate date := case when p_por_lancamento then date 'infinity' else p_ate end;
begin
    return query
    -- the rows of the listed boxes and conciliation range first, with the view's descriptions;
    -- the other filters narrow them afterwards (in a kept plan their values are unknown, and
    -- counted in the estimate they would turn every join of the view into a nested loop)
    with base as materialized (
        select id, filial_id, caixa_id, caixa, vl, vlnat, natureza, dtconc, dtlan, cobranca_id, tipocobranca, parc, numdocumento,
               parceiro_id, parceiro, conta_id, conta, conta_codigo, conta_contabil, conta_dvenc, conta_dtemi, cc_id, cc,
               observacao, funcionario, tipo_movimento, checkdt, chack_funcionario_id, doc_notafiscal
          from sd.vw_cxmv_dados
         where caixa_id = any(v_caixas) and dtconc between v_de and v_ate),
    linhas as (
        select * from base
         where (not p_por_lancamento or cast(dtlan as date) between p_de and p_ate)
           and (coalesce(cardinality(p_cobrancas), 0) = 0 or cobranca_id = any(p_cobrancas))
           and (p_conta is null or conta_id = p_conta)
           and (p_parceiro is null or parceiro_id = p_parceiro)
           and (coalesce(cardinality(p_empresas), 0) = 0 or filial_id = any(p_empresas))
           and (p_documento is null or doc_notafiscal like p_documento)
           and (p_valor_de is null or p_valor_ate is null or coalesce(vl, 0) between p_valor_de and p_valor_ate)
           and (coalesce(cardinality(p_centros), 0) = 0 or cc_id = any(p_centros))),
    -- each listed box's balance at the start of each listed day: its balance before the first
    -- listed day, then its live movements (all of them) of the days in between
    lim as (select min(dtconc) as lo, max(dtconc) as hi, array(select distinct caixa_id from linhas) as caixas from linhas),
    ab as (select s.fretsaldocxcod, s.fretsaldovlsaldo from lim cross join lateral f_retornar_saldo_anterior(lim.lo, lim.caixas) as s),
    dias as (select m.cxmvcxcod as caixa_id, m.cxmv_d_conc as dia, sum(case m.cxmvtipo when 'C' then m.cxmvv else -m.cxmvv end) as vlmov
               from lim join cxmv m on m.cxmvcxcod = any(lim.caixas) and m.cxmv_d_conc between lim.lo and lim.hi
              where m.cxmvsta = 'B'
              group by m.cxmvcxcod, m.cxmv_d_conc),
    fech as (select dias.caixa_id, dias.dia,
                    coalesce(ab.fretsaldovlsaldo, 0) + coalesce(sum(vlmov) over (partition by dias.caixa_id order by dias.dia
                      rows between unbounded preceding and 1 preceding), 0) as vlsaldoinicial
               from dias left join ab on ab.fretsaldocxcod = dias.caixa_id)
    select cast('' as varchar(1)), l.filial_id, l.filial_id, cast(l.caixa || ' (Cód:' || l.caixa_id || ')' as varchar(120)), l.id,
           l.dtconc, l.dtlan,
           case when l.natureza = 'CREDITO' then l.vl else 0 end,
           case when l.natureza = 'DEBITO' then l.vl else 0 end,
           fech.vlsaldoinicial + sum(l.vlnat) over (partition by l.caixa_id, l.dtconc order by l.dtconc, l.id),
           l.conta_id, l.conta, cast(l.tipocobranca as varchar(4)), cast(coalesce(l.doc_notafiscal, l.numdocumento) as varchar(18)), l.parc,
           l.parceiro, l.cc_id, l.cc,
           cast(regexp_replace(coalesce(l.observacao, ''), '[^\x20-\x7E\xA0-\xFF]+', ' ', 'g') as varchar(254)),
           l.funcionario, cast(l.tipo_movimento as varchar(30)), l.natureza, l.natureza, l.checkdt, l.chack_funcionario_id,
           l.caixa_id, l.parceiro_id, fech.dia, fech.vlsaldoinicial, cast(l.vl as numeric), l.vlnat, l.conta_codigo, l.conta_dvenc,
           l.conta_dtemi, l.conta_contabil
      from linhas l join fech on fech.caixa_id = l.caixa_id and fech.dia = l.dtconc
     order by l.dtconc, l.id;
end
$$;
