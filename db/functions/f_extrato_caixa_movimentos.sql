-- The cash statement's movement list (finance/cash, TExtratoCaixa::SQLMovimentos): the live
-- movements of the period (by conciliation date, or by launch date with a conciliation date
-- filled) of the listed boxes (none: every box), narrowed by the other filters (null or empty:
-- not applied), each with its box's balance at the start of its day (every live movement of
-- the box before that day counts, listed or not) and the running balance of the listed rows of
-- the same box and day, in order of conciliation day and movement code.
--
-- A function so that its plan is kept: the statement's plan (the view's joins and the
-- balances) cost more to make than to run, and a bound statement sent by the program was
-- planned again at every run; here the plan is made once per session (generic plan) and the
-- balance function is inlined into it (its arguments are values of the statement's rows).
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
    -- none is listed
    v_caixas integer[] := case when coalesce(cardinality(p_caixas), 0) = 0 then array(select cxcod from cx) else p_caixas end;
    v_de date := p_de;
    v_ate date := p_ate;
begin
    if p_por_lancamento then
        -- by launch date: the conciliation days the period's launches reach
        select min(m.cxmv_d_conc), max(m.cxmv_d_conc) into v_de, v_ate
          from cxmv m
         where m.cxmvcxcod = any(v_caixas) and m.cxmvsta = 'B' and m.cxmv_d_conc is not null
           and cast(m.cxmvdlanc as date) between p_de and p_ate;
    end if;
    return query
    -- every live movement of the boxes on those days, with the view's descriptions, marked
    -- when it is listed: the day balances count them all. The filters are one condition: in a
    -- kept plan their values are unknown, and each counted apart in the row estimate would turn
    -- the view's joins into nested loops.
    with base as (
        select v.id, v.filial_id, v.caixa_id, v.caixa, v.vl, v.vlnat, v.natureza, v.dtconc, v.dtlan, v.tipocobranca, v.parc,
               v.numdocumento, v.parceiro_id, v.parceiro, v.conta_id, v.conta, v.conta_codigo, v.conta_contabil, v.conta_dvenc,
               v.conta_dtemi, v.cc_id, v.cc, v.observacao, v.funcionario, v.tipo_movimento, v.checkdt, v.chack_funcionario_id,
               v.doc_notafiscal,
               case when (not p_por_lancamento or cast(v.dtlan as date) between p_de and p_ate)
                     and (coalesce(cardinality(p_cobrancas), 0) = 0 or v.cobranca_id = any(p_cobrancas))
                     and (p_conta is null or v.conta_id = p_conta)
                     and (p_parceiro is null or v.parceiro_id = p_parceiro)
                     and (coalesce(cardinality(p_empresas), 0) = 0 or v.filial_id = any(p_empresas))
                     and (p_documento is null or v.doc_notafiscal like p_documento)
                     and (p_valor_de is null or p_valor_ate is null or coalesce(v.vl, 0) between p_valor_de and p_valor_ate)
                     and (coalesce(cardinality(p_centros), 0) = 0 or v.cc_id = any(p_centros))
                    then true else false end as listada
          from sd.vw_cxmv_dados v
         where v.caixa_id = any(v_caixas) and v.dtconc between v_de and v_ate),
    -- the balance before the first day of each box with a listed row
    ab as (select s.fretsaldocxcod, s.fretsaldovlsaldo
             from (select coalesce(array_agg(distinct caixa_id), '{}') as caixas from base where listada) as l
            cross join lateral f_retornar_saldo_anterior(v_de, l.caixas) as s),
    -- each box's balance at the start of each of its days: the balance before the first day, then
    -- its movements of the days in between
    dias as (select caixa_id, dtconc as dia, sum(vlnat) as vlmov from base group by caixa_id, dtconc),
    fech as (select dias.caixa_id, dias.dia,
                    coalesce(ab.fretsaldovlsaldo, 0) + coalesce(sum(dias.vlmov) over (partition by dias.caixa_id order by dias.dia
                      rows between unbounded preceding and 1 preceding), 0) as vlsaldoinicial
               from dias left join ab on ab.fretsaldocxcod = dias.caixa_id)
    select cast('' as varchar(1)), l.filial_id, l.filial_id, cast(l.caixa || ' (Cód:' || l.caixa_id || ')' as varchar(120)), l.id,
           l.dtconc, l.dtlan,
           case when l.natureza = 'CREDITO' then l.vl else 0 end,
           case when l.natureza = 'DEBITO' then l.vl else 0 end,
           fech.vlsaldoinicial + sum(l.vlnat) over (partition by l.caixa_id, l.dtconc order by l.id),
           l.conta_id, l.conta, cast(l.tipocobranca as varchar(4)), cast(coalesce(l.doc_notafiscal, l.numdocumento) as varchar(18)), l.parc,
           l.parceiro, l.cc_id, l.cc,
           cast(regexp_replace(coalesce(l.observacao, ''), '[^\x20-\x7E\xA0-\xFF]+', ' ', 'g') as varchar(254)),
           l.funcionario, cast(l.tipo_movimento as varchar(30)), l.natureza, l.natureza, l.checkdt, l.chack_funcionario_id,
           l.caixa_id, l.parceiro_id, l.dtconc, fech.vlsaldoinicial, cast(l.vl as numeric), l.vlnat,
           l.conta_codigo, l.conta_dvenc, l.conta_dtemi, l.conta_contabil
      from base l join fech on fech.caixa_id = l.caixa_id and fech.dia = l.dtconc
     where l.listada
     order by l.dtconc, l.id;
end
$$;
