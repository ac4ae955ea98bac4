-- Demo data of the control copies of layouts 3, 4, 5 and 7: one sale operation of company 1 on
-- each (the desktop file as the layout's printer) and one unprinted invoice of each, of four
-- items and two instalments, in a loading of their own.
insert into lay (laycod, laydes) values (3, 'CONTROLE PAGINADO'), (4, 'CONTROLE DUAS VIAS'), (5, 'CONTROLE AGRUPADO'), (7, 'CONTROLE COMPACTO')
on conflict (laycod) do nothing;
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr, opnfcv, opnfcfop, opnfcfopcode,
                  opnfcfopcodi, opnfgt, opnftipoemissaonf, opnf_nao_mov_est, opnfpiscofins, opnfipi)
values (2383, 'VENDA CONTROLE LAYOUT 3', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'),
       (2384, 'VENDA CONTROLE LAYOUT 4', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'),
       (2385, 'VENDA CONTROLE LAYOUT 5', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'),
       (2387, 'VENDA CONTROLE LAYOUT 7', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N')
on conflict (opnfcod) do nothing;
update opnf set opnf_conta_id = coalesce(opnf_conta_id, (select min(conta_id) from conta where conta_id = 10)),
                opnf_cc_id = coalesce(opnf_cc_id, (select min(cc_id) from centro_custo where cc_id = 2))
 where opnfcod in (2383, 2384, 2385, 2387);
insert into el (elempparcod, ellaycod, elserie, elimp, elqinf)
select empparcod, l, '1', '<Arquivo>', 20 from emp cross join (values (3), (4), (5), (7)) v(l) where empparcod = 1
on conflict (elempparcod, ellaycod) do nothing;
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf)
select empparcod, o, l, 'S' from emp cross join (values (2383, 3), (2384, 4), (2385, 5), (2387, 7)) v(o, l) where empparcod = 1
on conflict (eolempparcod, eolopnfcod) do nothing;

do $$
declare
    v_cli  integer;
    v_pros integer[];
    v_car  integer;
    v_pv   integer;
    v_nf   integer;
    v_cpr  integer;
    v_i    integer;
    r      record;
begin
    if exists (select 1 from nf where nfempparcod = 1 and nfnum = 2383001) or not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;
    select min(cliparcod) into v_cli from cli where climuncodent is not null;
    select array_agg(procod order by procod) into v_pros from (select procod from pro where procod between 90001 and 90999 order by procod limit 4) p;
    if v_cli is null or coalesce(array_length(v_pros, 1), 0) < 4 then
        return;
    end if;
    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, carobs)
    values (1, f_proximo_carnum(1), 'FT', 2, localtimestamp, 'INSERT - CARREGAMENTO CONTROLES', 'DEMO - NOTAS DOS CONTROLES 3, 4, 5 E 7 A IMPRIMIR')
    returning carcod into v_car;
    for r in select * from (values (2383001, 2383), (2383002, 2384), (2383003, 2385), (2383004, 2387)) t(num, op) loop
        select coalesce(max(pvcod), 0) + 1 into v_pv from pv;
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvopnfcod, pvcadusuparcod, pvcadhorario, pvbloq, pvobs, pvcarcod,
                        pvparcod)
        values (v_pv, v_pv, 1, v_cli, 'FT', 'FATURADO', 'TL', r.op, 3, localtimestamp - interval '1 day', 'N', 'DEMO CONTROLES', v_car,
                (select min(rcaparcod) from rca));
        insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdtsai, nfvl, nfvc, nfpesob, nfvol, nfpvcod, nfcarcod,
                        nfpvcarcod, nfcadhorario, nfobs)
        values (1, v_cli, r.num, '1', 'FT', r.op, current_date, current_date, 250, 250, 40, 4, v_pv, v_car, v_car, localtimestamp,
                'CONFERIR OS VOLUMES NA ENTREGA')
        returning nfcod into v_nf;
        for v_i in 1..4 loop
            insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfiseq, nfipuveun, nfigtcfopcod, nfigtcst, nfialiqicms)
            values (v_nf, v_pv, v_pros[v_i], v_i * 2, 31.25 * v_i * 2, v_i, 'UN', 5102, '000', 12);
        end loop;
        v_cpr := nextval('seq_cpr1');
        insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan, cprvt,
                         cprnat, cprsta, cpr_notafiscal, cprprev)
        values (1, v_cpr, 'CRC', v_cli, v_cli, v_nf, r.num, '1', current_date, current_date, 250, 'A', 'A', r.num::text, 'N');
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgparc, cprpgtccod)
        select 1, v_cpr, p, current_date + 30 * p, 125, 'A', p || ' / 2', (select min(tccod) from tc) from generate_series(1, 2) p;
    end loop;
    perform setval('pv_pvcod_seq', (select max(pvcod) from pv));
end $$;
