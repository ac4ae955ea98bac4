-- Goals to try, with four months of invoicing behind them: for each of the last four months,
-- one sale invoice to each of the first two active customers of every active representative
-- in the first company (two stocked products with their principal supplier, at cost plus
-- margin); goals of the current month by category, by distribution, company by
-- representative and an all-companies campaign; the monthly goals of the first
-- representative per company with their daily split; standing goals per representative,
-- customer and support seller; and sales quotas of the first representative.
do $$
declare
    v_emp integer;
    v_op integer;
    v_rca integer;
    v_nf integer;
    v_n integer := 0;
    v_meta integer;
    v_ini date := date_trunc('month', current_date)::date;
    v_fim date := (date_trunc('month', current_date) + interval '1 month - 1 day')::date;
    v_dias integer;
    v_data date;
    m integer;
    r record;
begin
    select empparcod into v_emp from emp order by empparcod limit 1;
    if v_emp is null or exists (select 1 from meta) then
        return;
    end if;
    select opnfcod into v_op from opnf where opnftopnfcod = 'VE' and coalesce(opnfsta, '') <> 'C' order by opnfcod limit 1;
    select rcaparcod into v_rca from rca join par on parcod = rcaparcod and parsit = 'A' order by rcaparcod limit 1;

    -- four months of sales
    if v_op is not null then
        for m in 1..4 loop
            for r in select c.cliparcod, c.clircaparcod
                       from (select cli.cliparcod, cli.clircaparcod,
                                    row_number() over (partition by cli.clircaparcod order by cli.cliparcod) as k
                               from cli
                               join par cp on cp.parcod = cli.cliparcod and cp.parsit = 'A'
                               join rca on rcaparcod = cli.clircaparcod
                               join par rp on rp.parcod = rcaparcod and rp.parsit = 'A') c
                      where c.k <= 2 loop
                v_n := v_n + 1;
                v_data := (date_trunc('month', current_date) - make_interval(months => m))::date + (v_n % 20);
                insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfcadhorario, nfvl, nfrcaparcod)
                values (v_emp, r.cliparcod, v_op, 'IM', 23600 + v_n, '9', v_data, v_data, v_data, 0, r.clircaparcod)
                returning nfcod into v_nf;
                insert into nfi (nfinfcod, nfiprocod, nfiuvedes, nfiuveun, nfiqtde, nfivlunit, nfivl, nfivltab, nficustocompra,
                                 nficustoreal, nfipvcme, nfiuvemult, nfipcrceperccom)
                select v_nf, p.estprocod, 'UNIDADE', 'UN', p.qt, p.preco, p.qt * p.preco, round(p.preco * 1.05, 2), p.custo,
                       round(p.custo * 1.10, 2), round(p.custo * 1.05, 2), 1, 2
                  from (select e.estprocod, 2 + (v_n + m) % 5 as qt, greatest(coalesce(e.estcustocompra, 0), 3) as custo,
                               round(greatest(coalesce(e.estcustocompra, 0), 3) * 1.35, 2) as preco
                          from est e
                         where e.estempparcod = v_emp
                           and exists (select 1 from fpe where fpeprocod = e.estprocod and fpeempparcod = v_emp and fpetipo = 'P')
                         order by e.estprocod offset (v_n % 7) limit 2) p;
                update nf set nfvl = coalesce((select sum(nfivl) from nfi where nfinfcod = v_nf), 0) where nfcod = v_nf;
            end loop;
        end loop;
    end if;

    -- goals of the current month: by category, by distribution, company by representative
    v_meta := nextval('meta_metacod_seq');
    insert into meta (metacod, metades, metasta, metadtini, metadtfim, metanumdia, metagrupo, metaitem, metahorario)
    values (v_meta, 'METAS POR CATEGORIA DO MES', 'A', v_ini, v_fim, v_fim - v_ini, 'VENDEDOR', 'CATEGORIA', localtimestamp);
    insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl)
    select v_meta, rcaparcod, catcod, 1000 + 250 * (catcod % 4)
      from rca join par on parcod = rcaparcod and parsit = 'A' cross join (select catcod from cat order by catcod limit 3) c;
    v_meta := nextval('meta_metacod_seq');
    insert into meta (metacod, metades, metasta, metadtini, metadtfim, metagrupo, metaitem, metahorario)
    values (v_meta, 'METAS POR DISTRIBUICAO DO MES', 'A', v_ini, v_fim, 'VENDEDOR', 'DISTRIBUICAO', localtimestamp);
    insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjqt)
    select v_meta, rcaparcod, distri_cod, 50 from rca join par on parcod = rcaparcod and parsit = 'A' cross join distri;
    v_meta := nextval('meta_metacod_seq');
    insert into meta (metacod, metades, metasta, metadtini, metadtfim, metagrupo, metaitem, metahorario)
    values (v_meta, 'METAS DA EMPRESA POR RCA', 'A', v_ini, v_fim, 'EMPRESA', 'VENDEDOR', localtimestamp);
    insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl)
    select v_meta, v_emp, rcaparcod, 5000 from rca join par on parcod = rcaparcod and parsit = 'A';
    -- a wholesale campaign of every company: value, product and customer positivation
    v_meta := nextval('meta_metacod_seq');
    insert into meta (metacod, metades, metasta, metadtini, metadtfim, metanumdia, metagrupo, metaitem, metatipopremio, metahorario)
    values (v_meta, 'CAMPANHA DO MES', 'A', v_ini, v_fim, v_fim - v_ini, 'VENDEDOR', 'VENDEDOR', 'V', localtimestamp);
    insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvltipo, metaiobjvl, metaiobjvlpremio, metaiobjposprotipo,
                       metaiobjpospro, metaiobjpospropremio, metaiobjposclitipo, metaiobjposcli, metaiobjposclipremio)
    select v_meta, 0, rcaparcod, 'V', 8000, 150, 'V', 10, 50, 'P', 5, 1.5 from rca join par on parcod = rcaparcod and parsit = 'A';

    -- the monthly goals of the first representative per company, split over the weekdays
    if v_rca is not null then
        select count(*) into v_dias from generate_series(v_ini, v_fim, interval '1 day') d where extract(isodow from d) < 6;
        insert into metarcadistri
        select v_rca, empparcod, 0, extract(month from v_ini)::integer, extract(year from v_ini)::integer, v_dias,
               22000, 'V', 440, 30, 'P', 2
          from emp;
        insert into meta_dia
        select v_rca, e.empparcod, 0, d.dia,
               case when d.n = v_dias then 22000 - trunc(22000.0 / v_dias, 2) * (v_dias - 1) else trunc(22000.0 / v_dias, 2) end, 'V',
               case when d.n = v_dias then 440 - trunc(440.0 / v_dias, 2) * (v_dias - 1) else trunc(440.0 / v_dias, 2) end,
               case when d.n = v_dias then 30 - trunc(30.0 / v_dias, 2) * (v_dias - 1) else trunc(30.0 / v_dias, 2) end, 'P', 2
          from emp e
         cross join (select dia::date as dia, row_number() over (order by dia) as n
                       from generate_series(v_ini, v_fim, interval '1 day') dia where extract(isodow from dia) < 6) d;
        -- quotas of the first representative
        insert into cota_venda (cv_ven_id, cv_pro_id, cv_qtde)
        select v_rca, estprocod, 100 from est where estempparcod = v_emp order by estprocod limit 3;
    end if;

    -- standing goals
    insert into meta_rca (mr_rcaparcod, mr_valor, mr_mix, mr_bonus_valor, mr_bonus_mix)
    select rcaparcod, 30000, 25, 300, 50 from rca join par on parcod = rcaparcod and parsit = 'A';
    insert into meta_vendedor_apoio (mva_rcaparcod, mva_valor_ativo, mva_valor_passivo, mva_mix_ativo, mva_mix_passivo)
    select rcaparcod, 12000, 8000, 15, 10 from rca join par on parcod = rcaparcod and parsit = 'A';
    insert into meta_cliente (mc_cliparcod, mc_valor, mc_mix, mc_bonus_valor, mc_bonus_mix)
    select cliparcod, 2000, 8, 20, 5 from cli where clircaparcod is not null order by cliparcod limit 5;
end;
$$;
