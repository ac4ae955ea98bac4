-- Demo data of the fiscal-printer side: a consumer of company 1 (CPF) and eight invoices of the
-- series "ECF" still waiting for their coupon in the fiscal-printer utility, four of them
-- entered today; their items are taxed at the rates the simulated printer comes with (18 and
-- 12 %), with tax substitution (CST 060) or exempt (CST 040), paid in cash or by card. The
-- month of coupons and the Z reductions in the station's simulated printer, and its serial
-- accepted for company 1, come from the run command's demo step.
do $$
declare
    v_cli integer;
    v_op integer;
    v_tc integer;
    v_pv integer;
    v_nf integer;
    v_total numeric(15, 2);
    v_pro integer[];
    v_des text[];
    n integer;
    k integer;
    v_aliq numeric[] := array[18, 12, 0, 0];
    v_cst text[] := array['000', '000', '060', '040'];
    v_preco numeric[] := array[12.90, 4.50, 7.25, 3.10];
begin
    if not exists (select 1 from emp where empparcod = 1) or exists (select 1 from nf where nfempparcod = 1 and nfserie = 'ECF' and nfnum = 1940001) then
        return;
    end if;
    insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (1940, 'CONSUMIDOR FINAL CUPOM', 'CONSUMIDOR', '11144477735', 'A')
    on conflict do nothing;
    insert into cli (cliparcod, clilim, clibloq) values (1940, 1000, 'N') on conflict do nothing;
    v_cli := 1940;
    select opnfcod into v_op from opnf where opnfnat = 'S' and coalesce(opnftopnfcod, '') <> 'AJ' order by (opnfcod = 5102) desc, opnfcod limit 1;
    select array_agg(procod order by procod), array_agg(prodes order by procod) into v_pro, v_des
      from (select p.procod, p.prodes from pro p join est e on e.estprocod = p.procod and e.estempparcod = 1 order by p.procod limit 4) t;
    if v_op is null or v_pro is null or array_length(v_pro, 1) < 4 then
        return;
    end if;
    select tccod into v_tc from tc where tcdes ilike 'DINHEIRO%' order by tccod limit 1;
    for n in 1 .. 8 loop
        v_pv := nextval('pv_pvcod_seq');
        insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvtccod, pvsta, pvsit, pvcanal, pvecfcpf, pvnomecliente, pvdlanc, pvcadhorario)
        values (v_pv, 1, v_cli, v_op, v_tc, 'FT', 'APROVADO', 'BL', case when n % 2 = 0 then '11144477735' end,
                case when n % 2 = 0 then 'CONSUMIDOR FINAL CUPOM' end, localtimestamp - make_interval(days => case when n <= 4 then 0 else n - 4 end),
                localtimestamp - make_interval(days => case when n <= 4 then 0 else n - 4 end));
        insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nftipoemissao, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro, nftccod, nfpvcod,
                        nfcadhorario)
        values (1, v_cli, v_op, 'FT', 'P', 1940000 + n, 'ECF', current_date - case when n <= 4 then 0 else n - 4 end,
                current_date - case when n <= 4 then 0 else n - 4 end, 0, 0, case when n % 3 = 0 then null else v_tc end, v_pv,
                localtimestamp - make_interval(days => case when n <= 4 then 0 else n - 4 end, mins => 10 * n))
        returning nfcod into v_nf;
        v_total := 0;
        for k in 1 .. 1 + n % 4 loop
            insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiqtde, nfivlunit, nfivl, nfialiqicms, nficstcod, nfiuveun, nficfopcod, nfippcod)
            values (v_nf, k, v_pro[k], k, v_preco[k], k * v_preco[k], v_aliq[k], v_cst[k], 'UN', 5102, v_pv);
            v_total := v_total + k * v_preco[k];
        end loop;
        update nf set nfvl = v_total, nfvlpro = v_total where nfcod = v_nf;
    end loop;
end;
$$;
