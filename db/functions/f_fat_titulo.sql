-- Invoicing of an order, step 5: the receivable title ("CRC") of an invoice whose operation
-- creates titles (opnfcpr "S"), numbered by the company's series seq_cpr<company>, and its open
-- instalments: the order's negotiated instalments (pvplpg) when it has them, else the days of
-- the payment condition (f_fat_condicao: the customer's own for the plan, else the plan's),
-- counted from the date of issue (from the departure when conffatdsaid is "S") plus the
-- extension days, moved to a business day when conf_parcdiasemana is "S" (holidays skipped too
-- when conf_parcferiado is "S"); no days: one instalment on the base date. A condition of
-- another kind than a list of days fails the run naming the plan: the title would have no
-- instalment.
-- The values split the invoice total: each the total / n truncated to cents, the remainder on
-- the first, so the instalments add up to nfvl. The title takes the operation's management
-- account and cost centre (opnf_conta_id, opnf_cc_id), portfolio 1, so that a document typed
-- at the settlement inherits them. The debtor is the order's guarantor when it has one, else
-- the invoice's party; the note "Referente a saida de Mercadoria". Returns the title code
-- (0: none).
create or replace function f_fat_titulo(p_nfcod integer)
returns integer
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h record;
    v_cpr integer;
    v_dias integer[];
    v_n integer;
    v_parcela numeric;
    v_resto numeric;
    k integer;
    v_cond record;
    v_base date;
    v_venc date;
begin
    select nf.*, coalesce(o.opnfcpr, 'N') as geracontas, o.opnf_conta_id as conta, o.opnf_cc_id as cc,
           coalesce(cf.conffatdsaid, 'N') = 'S' as dsaida, coalesce(cf.conf_parcdiasemana, 'N') = 'S' as diautil,
           coalesce(cf.conf_parcferiado, 'N') = 'S' as feriado,
           case when coalesce(p.pvavalparcod, 0) >= 1 then p.pvavalparcod else nf.nfparcod end as devedor
      into h
      from nf left join opnf o on o.opnfcod = nf.nfopnfcod
      left join conf cf on cf.confempparcod = nf.nfempparcod
      left join pv p on p.pvcod = nf.nfpvcod and p.pvempparcod = nf.nfempparcod
     where nf.nfcod = p_nfcod;
    if h.geracontas <> 'S' or h.nfvl <= 0 then
        return 0;
    end if;
    select * into v_cond from f_fat_condicao(h.nfparcod, h.nfplpgcod);
    v_base := case when h.dsaida then coalesce(h.nfdtsai, h.nfdtemi) else h.nfdtemi end;
    perform f_criar_sequencias_empresa(h.nfempparcod);
    v_cpr := nextval(format('seq_cpr%s', h.nfempparcod)::regclass);
    insert into cpr (cprempparcod, cprcod, cprparcod, cprdevparcod, cprfunparcod, cprtipo, cprnat, cprsta, cprprev,
                     cprdemi, cprdlan, cprvt, cprvtpg, cprnfcod, cpr_notafiscal, cprdocnum, cprdocserie, cprrcaparcod,
                     cprobs, cpr_conta_id, cpr_cc_id, cpr_cart_codigo, cprmodg)
    values (h.nfempparcod, v_cpr, h.nfparcod, h.devedor, h.nfcadusuparcod, 'CRC', 'A', 'A', 'N', h.nfdtemi,
            h.nfcadhorario, h.nfvl, 0, p_nfcod, h.nfnum::text, h.nfnum, h.nfserie, h.nfrcaparcod,
            'Referente a saida de Mercadoria', nullif(h.conta, 0), nullif(h.cc, 0), 1, 'FT');
    if exists (select 1 from pvplpg where pvplpgpvcod = h.nfpvcod) then
        select array_agg(greatest((pvplpgdtvenc - h.nfdtemi), 0) order by pvplpgparc) into v_dias
          from pvplpg where pvplpgpvcod = h.nfpvcod;
    else
        if v_cond.p_tipo <> 1 then
            raise exception 'O plano de pagamento % do cliente % não é uma lista de dias: a nota % não teria parcelas.',
                h.nfplpgcod, h.nfparcod, h.nfnum;
        end if;
        select array_agg(d + v_cond.p_prorrog + (v_base - h.nfdtemi) order by o) into v_dias
          from unnest(v_cond.p_dias) with ordinality as t(d, o);
    end if;
    if v_dias is null or array_length(v_dias, 1) is null then
        v_dias := array[v_base - h.nfdtemi];
    end if;
    v_n := array_length(v_dias, 1);
    v_parcela := trunc(h.nfvl / v_n, 2);
    v_resto := h.nfvl - v_parcela * v_n;
    for k in 1 .. v_n loop
        v_venc := h.nfdtemi + v_dias[k];
        if h.diautil then
            v_venc := f_proximo_dia_util(v_venc, h.feriado);
        end if;
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod,
                           cprpgsta, cprpgparc, cprpg_d_lanc, cprpg_d_competencia, cprpgfunparcod, cprpgbolimpresso)
        values (h.nfempparcod, v_cpr, k, v_venc, v_venc,
                v_parcela + case when k = 1 then v_resto else 0 end, h.nftccod, 'A', k::text || '/' || v_n::text,
                h.nfcadhorario, h.nfcadhorario::date, h.nfcadusuparcod, 'N');
    end loop;
    return v_cpr;
end;
$$;
