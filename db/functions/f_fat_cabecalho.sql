-- Invoicing of an order, step 1: the invoice header of the order under the number and series
-- given, status "FT", dated by the server's time (issue) and the departure given. A generic
-- bank slip of the order (charge type "BO" tied to no bank) or one that may change at
-- invoicing takes the bank slip chosen for the run. The order's number of baskets goes with
-- it (its items' baskets are copied by f_fat_itens). With NF-e in use, the NF-e record of the
-- invoice is created for the issuing program. Returns the invoice code.
create or replace function f_fat_cabecalho(p_funcionario integer, p_empresa integer, p_pedido integer,
                                           p_tcboleto integer, p_agora timestamp, p_saida timestamp,
                                           p_transportadora integer, p_veiculo integer, p_motorista integer,
                                           p_numero integer, p_serie text)
returns integer
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    p record;
    v_nfcod integer;
    v_tc integer;
begin
    select pv.*, o.opnfesp, tc.tctdoc, tc.tcban, tc.tc_per_alt_fat
      into p
      from pv
      left join opnf o on o.opnfcod = pv.pvopnfcod
      left join tc on tc.tccod = pv.pvtccod
     where pv.pvcod = p_pedido and pv.pvempparcod = p_empresa;
    v_tc := p.pvtccod;
    if coalesce(p_tcboleto, 0) > 0 and coalesce(p.tctdoc, '') = 'BO'
       and (coalesce(p.tcban, 0) = 0 or coalesce(p.tc_per_alt_fat, 'N') = 'S') then
        v_tc := p_tcboleto;
    end if;
    insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nftipoemissao, nfmodelo, nfespecie, nfopnfcod,
                    nfdtemi, nfdtsai, nfhrsai, nfcadusuparcod, nfcadhorario, nfpvcod, nfplpgcod, nftccod,
                    nfrcaparcod, nfsupparcod, nfrcaauxparcod, nfcarcod, nfcarcodorig, nftranspcod, nfveicod,
                    nfmotparcod, nfvlfrete, nfvlseguro, nftipofrete, nfobs, nfpesobruto, nf_qtde_cestas)
    values (p_empresa, p.pvcliparcod, p_numero, p_serie, 'FT', 'P', '55', p.opnfesp, p.pvopnfcod,
            p_agora::date, coalesce(p_saida, p_agora)::date, coalesce(p_saida, p_agora)::time, p_funcionario, p_agora,
            p.pvcod, p.pvplpgcod, v_tc, p.pvrcaparcod, p.pvsupparcod, p.pvrcaauxparcod,
            nullif(p.pvcarcod, 0), nullif(coalesce(p.pvcarcodorig, p.pvcarcod), 0),
            nullif(p_transportadora, 0), nullif(p_veiculo, 0), nullif(p_motorista, 0),
            p.pvvlfrete, p.pvvlseguro, case when p.pvtipofrete = '1' then 'F' else 'C' end, p.pvobsnf, 0,
            coalesce(p.pv_qtde_cestas, 0))
    returning nfcod into v_nfcod;
    if exists (select 1 from conf where confempparcod = p_empresa and conf_usa_nfe = 'S') then
        insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod, nfecadhorario, nfecadusuparcod)
        values (v_nfcod, p_empresa, p_numero, p_serie, p.pvcliparcod, p_agora, p_funcionario);
    end if;
    return v_nfcod;
end;
$$;
