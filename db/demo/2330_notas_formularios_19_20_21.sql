-- Demo data of the dot-matrix invoice forms 19, 20 and 21: one sale operation of company 1 on
-- each layout (printer "matricial", 20 items per form), a return to a supplier on layout 20,
-- a basic-food basket with its tax data, and a loading of unprinted invoices: two on layout
-- 19 (one with seven instalments, of which the form holds six), one on layout 20, a basket
-- invoice on layout 21 (two baskets of three components and one other item) and the return.
insert into lay (laycod, laydes) values (19, 'NOTA FISCAL FORMULARIO 19'), (20, 'NOTA FISCAL FORMULARIO 20'), (21, 'NOTA FISCAL CESTA BASICA 21')
on conflict (laycod) do nothing;
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr, opnfcv, opnfcfop, opnfcfopcode,
                  opnfcfopcodi, opnfgt, opnftipoemissaonf, opnf_nao_mov_est, opnfpiscofins, opnfipi)
values (2331, 'VENDA NO FORMULARIO 19', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'),
       (2332, 'VENDA NO FORMULARIO 20', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'),
       (2333, 'VENDA DE CESTA BASICA', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'),
       (2334, 'DEVOLUCAO DE COMPRA', 'S', 'DF', 'GC', 'A', 'NF', 'N', 'N', 'S', 5202, 6202, 'N', 'P', 'N', 'N', 'N')
on conflict (opnfcod) do nothing;
update opnf set opnf_conta_id = coalesce(opnf_conta_id, (select min(conta_id) from conta where conta_id = 10)),
                opnf_cc_id = coalesce(opnf_cc_id, (select min(cc_id) from centro_custo where cc_id = 2))
 where opnfcod in (2331, 2332, 2333, 2334);
insert into el (elempparcod, ellaycod, elserie, elimp, elqinf)
select empparcod, l, '1', 'matricial', 20 from emp cross join (values (19), (20), (21)) v(l) where empparcod = 1
on conflict (elempparcod, ellaycod) do update set elimp = coalesce(nullif(el.elimp, ''), excluded.elimp), elqinf = coalesce(el.elqinf, excluded.elqinf);
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf)
select empparcod, o, l, 'S' from emp cross join (values (2331, 19), (2332, 20), (2333, 21), (2334, 20)) v(o, l) where empparcod = 1
on conflict (eolempparcod, eolopnfcod) do nothing;
insert into cesta (cesta_descricao, cesta_cst, cesta_aliq_icmse, cesta_cfope, cesta_aliq_icmsi, cesta_cfopi)
select 'CESTA BASICA FAMILIA DEMO', '040', 7, 5102, 12, 6102
 where not exists (select 1 from cesta where cesta_descricao = 'CESTA BASICA FAMILIA DEMO');
update conf set confmensnf = coalesce(nullif(confmensnf, ''), 'OBRIGADO PELA PREFERENCIA. DUVIDAS: (62) 3222-0000') where confempparcod = 1;

do $$
declare
    v_cli    integer;
    v_forn   integer;
    v_car    integer;
    v_pv     integer;
    v_nf     integer;
    v_cpr    integer;
    v_cesta  integer;
    v_pros   integer[];
    v_i      integer;
    r        record;
begin
    if exists (select 1 from nf where nfempparcod = 1 and nfnum = 2330001) or not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;
    select min(cliparcod) into v_cli from cli where climuncodent is not null;
    select min(forparcod) into v_forn from forn;
    select array_agg(procod order by procod) into v_pros from (select procod from pro where procod between 90001 and 90999 order by procod limit 4) p;
    select min(cesta_id) into v_cesta from cesta where cesta_descricao = 'CESTA BASICA FAMILIA DEMO';
    if v_cli is null or coalesce(array_length(v_pros, 1), 0) < 4 then
        return;
    end if;
    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, carmotparcod, carveicod, carobs, carparcod)
    values (1, f_proximo_carnum(1), 'FT', 2, localtimestamp, 'INSERT - CARREGAMENTO FORMULARIOS 19 20 21',
            (select min(motparcod) from mot), (select min(veicod) from vei), 'DEMO - NOTAS DOS FORMULARIOS 19, 20 E 21 A IMPRIMIR',
            (select min(motparcod) from mot))
    returning carcod into v_car;
    insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs, carsparcod)
    values (v_car, 1, 'MT', localtimestamp, 'Carregamento Montado.', 2), (v_car, 1, 'FT', localtimestamp, 'Carregamento faturado.', 2);
    -- number, operation, party, instalments, observation, basket count, returned invoice
    for r in select * from (values
            (2330001, 2331, v_cli, 2, 'ENTREGAR NO PERIODO DA MANHA', 0, 0),
            (2330002, 2331, v_cli, 7, 'VENDA PARCELADA EM SETE VEZES', 0, 0),
            (2330003, 2332, v_cli, 3, '', 0, 0),
            (2330004, 2333, v_cli, 1, 'CESTAS PARA O MES', 2, 0),
            (2330005, 2334, coalesce(v_forn, v_cli), 0, 'DEVOLUCAO DE MERCADORIA AVARIADA', 0, 1234)) t(num, op, parte, parcelas, obs, cestas, dev) loop
        select coalesce(max(pvcod), 0) + 1 into v_pv from pv;
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvopnfcod, pvcadusuparcod, pvcadhorario, pvbloq,
                        pvobs, pvcarcod, pvparcod, pvpedcli, pv_qtde_cestas)
        values (v_pv, v_pv, 1, v_cli, 'FT', 'FATURADO', 'TL', r.op, 3, localtimestamp - make_interval(days => 1), 'N',
                'DEMO FORMULARIOS 19 20 21', v_car, (select min(rcaparcod) from rca), 'OC-' || r.num, r.cestas);
        insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdtsai, nfvl, nfvlpro, nfbcicms, nfvlicms, nfpesobruto,
                        nfpesoliq, nfvol, nfpvcod, nfcarcod, nfcadhorario, nfobs, nf_qtde_cestas, nfdevnum, nfdevserie, nftipofrete)
        values (1, r.parte, r.num, '1', 'FT', r.op, current_date, current_date, 250, 250, 250, 30, 40, 38, 4, v_pv, v_car, localtimestamp, r.obs,
                r.cestas, nullif(r.dev, 0), case when r.dev > 0 then '1' end, 'C')
        returning nfcod into v_nf;
        for v_i in 1..4 loop
            insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfiseq, nfipuveun, nfigtcfopcod, nfigtcst, nfialiqicms, nfi_val_vendido,
                             nfivdesc, nfi_cesta_id)
            values (v_nf, v_pv, v_pros[v_i], v_i * 2, 31.25 * v_i * 2, v_i, 'UN', case when r.op = 2334 then 5202 else 5102 end, '000', 12, 31.25,
                    case when v_i = 1 then 5 else 0 end, case when r.cestas > 0 and v_i <= 3 then v_cesta end);
            insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pvi_cesta_id)
            values (v_pv, 1, v_pros[v_i], 0, v_i * 2, case when r.cestas > 0 and v_i <= 3 then v_cesta end);
        end loop;
        if r.parcelas > 0 then
            v_cpr := nextval('seq_cpr1');
            insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan, cprvt,
                             cprnat, cprsta, cpr_notafiscal, cprprev)
            values (1, v_cpr, 'CRC', r.parte, r.parte, v_nf, r.num, '1', current_date, current_date, 250, 'A', 'A', r.num::text, 'N');
            insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgparc, cprpgtccod)
            select 1, v_cpr, p, current_date + 30 * p, round(250.0 / r.parcelas, 2), 'A', p || ' / ' || r.parcelas, (select min(tccod) from tc)
              from generate_series(1, r.parcelas) p;
        end if;
    end loop;
    perform setval('pv_pvcod_seq', (select max(pvcod) from pv));
end $$;
