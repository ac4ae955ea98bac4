-- Invoicing of an order, step 5: the receivable title ("CRC") of an invoice whose operation
-- creates titles (opnfcpr "S"), numbered by the company's series seq_cpr<company>, and its open
-- instalments: the order's negotiated instalments (pvplpg) when it has them, else the plan's
-- days (plpgcondicao, counted from the date of issue; none: one instalment on that date).
-- The values split the invoice total: each the total / n truncated to cents, the remainder on
-- the first, so the instalments add up to nfvl. The title takes the operation's management
-- account and cost centre (opnf_conta_id, opnf_cc_id), portfolio 1, so that a document typed
-- at the settlement inherits them. Returns the title code (0: none).
create or replace function f_fat_titulo(p_nfcod integer)
returns integer
language plpgsql volatile as $$
declare
    h record;
    v_cpr integer;
    v_dias integer[];
    v_n integer;
    v_parcela numeric;
    v_resto numeric;
    k integer;
begin
    select nf.*, coalesce(o.opnfcpr, 'N') as geracontas, pl.plpgcondicao, o.opnf_conta_id as conta, o.opnf_cc_id as cc
      into h
      from nf left join opnf o on o.opnfcod = nf.nfopnfcod left join plpg pl on pl.plpgcod = nf.nfplpgcod
     where nf.nfcod = p_nfcod;
    if h.geracontas <> 'S' or h.nfvl <= 0 then
        return 0;
    end if;
    perform f_criar_sequencias_empresa(h.nfempparcod);
    v_cpr := nextval(format('seq_cpr%s', h.nfempparcod)::regclass);
    insert into cpr (cprempparcod, cprcod, cprparcod, cprdevparcod, cprfunparcod, cprtipo, cprnat, cprsta, cprprev,
                     cprdemi, cprdlan, cprvt, cprvtpg, cprnfcod, cpr_notafiscal, cprdocnum, cprdocserie, cprrcaparcod,
                     cprobs, cpr_conta_id, cpr_cc_id, cpr_cart_codigo, cprmodg)
    values (h.nfempparcod, v_cpr, h.nfparcod, h.nfparcod, h.nfcadusuparcod, 'CRC', 'A', 'A', 'N', h.nfdtemi,
            h.nfcadhorario, h.nfvl, 0, p_nfcod, h.nfnum::text, h.nfnum, h.nfserie, h.nfrcaparcod,
            format('NF %s/%s - PEDIDO %s', h.nfnum, h.nfserie, h.nfpvcod), nullif(h.conta, 0), nullif(h.cc, 0), 1, 'FT');
    if exists (select 1 from pvplpg where pvplpgpvcod = h.nfpvcod) then
        select array_agg(greatest((pvplpgdtvenc - h.nfdtemi), 0) order by pvplpgparc) into v_dias
          from pvplpg where pvplpgpvcod = h.nfpvcod;
    else
        select array_agg(d::integer order by o) into v_dias
          from unnest(string_to_array(trim(both ';' from coalesce(h.plpgcondicao, '')), ';')) with ordinality as t(d, o)
         where d ~ '^[0-9]+$';
    end if;
    if v_dias is null or array_length(v_dias, 1) is null then
        v_dias := array[0];
    end if;
    v_n := array_length(v_dias, 1);
    v_parcela := trunc(h.nfvl / v_n, 2);
    v_resto := h.nfvl - v_parcela * v_n;
    for k in 1 .. v_n loop
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod,
                           cprpgsta, cprpgparc, cprpg_d_lanc, cprpg_d_competencia, cprpgfunparcod, cprpgbolimpresso)
        values (h.nfempparcod, v_cpr, k, h.nfdtemi + v_dias[k], h.nfdtemi + v_dias[k],
                v_parcela + case when k = 1 then v_resto else 0 end, h.nftccod, 'A', k::text || '/' || v_n::text,
                h.nfcadhorario, h.nfcadhorario::date, h.nfcadusuparcod, 'N');
    end loop;
    return v_cpr;
end;
$$;
