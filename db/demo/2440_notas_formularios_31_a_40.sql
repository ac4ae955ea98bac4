-- Demo data of the dot-matrix invoice forms 38, 32, 33, 34, 35, 36, 37, 31 and 40: one sale
-- operation of company 1 on each layout (printer "matricial", 20 items per form) and a loading of
-- unprinted invoices, one per layout. Layout 34's invoice has fourteen bank-slip instalments and
-- a cheque (the form lists twelve slips), 32's and 33's bank slips and a cheque, 35's is carried
-- by the first demo driver without a carrier (the driver fills the carrier box), 37's returns an
-- earlier invoice ("Dev.NF:"); the wide forms (37, 31, 40) carry the first demo vehicle.
insert into lay (laycod, laydes)
values (31, 'NOTA FISCAL FORMULARIO 31'), (32, 'NOTA FISCAL FORMULARIO 32'), (33, 'NOTA FISCAL FORMULARIO 33'), (34, 'NOTA FISCAL FORMULARIO 34'),
       (35, 'NOTA FISCAL FORMULARIO 35'), (36, 'NOTA FISCAL FORMULARIO 36'), (37, 'NOTA FISCAL FORMULARIO 37'), (38, 'NOTA FISCAL FORMULARIO 38'),
       (40, 'NOTA FISCAL FORMULARIO 40')
on conflict (laycod) do nothing;
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr, opnfcv, opnfcfop, opnfcfopcode,
                  opnfcfopcodi, opnfgt, opnftipoemissaonf, opnf_nao_mov_est, opnfpiscofins, opnfipi)
select o, 'VENDA NO FORMULARIO ' || l, 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'
  from (values (2441, 38), (2442, 32), (2443, 33), (2444, 34), (2445, 35), (2446, 36), (2447, 37), (2448, 31), (2449, 40)) v(o, l)
on conflict (opnfcod) do nothing;
update opnf set opnf_conta_id = coalesce(opnf_conta_id, (select min(conta_id) from conta where conta_id = 10)),
                opnf_cc_id = coalesce(opnf_cc_id, (select min(cc_id) from centro_custo where cc_id = 2))
 where opnfcod between 2441 and 2449;
insert into el (elempparcod, ellaycod, elserie, elimp, elqinf)
select empparcod, l, '1', 'matricial', 20 from emp cross join (values (31), (32), (33), (34), (35), (36), (37), (38), (40)) v(l) where empparcod = 1
on conflict (elempparcod, ellaycod) do update set elimp = coalesce(nullif(el.elimp, ''), excluded.elimp), elqinf = coalesce(el.elqinf, excluded.elqinf);
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf)
select empparcod, o, l, 'S' from emp
 cross join (values (2441, 38), (2442, 32), (2443, 33), (2444, 34), (2445, 35), (2446, 36), (2447, 37), (2448, 31), (2449, 40)) v(o, l)
 where empparcod = 1
on conflict (eolempparcod, eolopnfcod) do nothing;

do $$
declare
    v_cli    integer;
    v_car    integer;
    v_pv     integer;
    v_nf     integer;
    v_cpr    integer;
    v_pros   integer[];
    v_i      integer;
    v_bo     integer;
    v_ch     integer;
    v_mot    integer;
    r        record;
begin
    if exists (select 1 from nf where nfempparcod = 1 and nfnum = 2440001) or not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;
    select min(cliparcod) into v_cli from cli where climuncodent is not null;
    select array_agg(procod order by procod) into v_pros from (select procod from pro where procod between 90001 and 90999 order by procod limit 4) p;
    if v_cli is null or coalesce(array_length(v_pros, 1), 0) < 4 then
        return;
    end if;
    select min(tccod) into v_bo from tc where tctdoc = 'BO';
    select min(tccod) into v_ch from tc where tctdoc = 'CH';
    v_bo := coalesce(v_bo, (select min(tccod) from tc));
    v_ch := coalesce(v_ch, v_bo);
    select min(motparcod) into v_mot from mot;
    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, carmotparcod, carveicod, carobs, carparcod)
    values (1, f_proximo_carnum(1), 'FT', 2, localtimestamp, 'INSERT - CARREGAMENTO FORMULARIOS 31 A 40', v_mot, (select min(veicod) from vei),
            'DEMO - NOTAS DOS FORMULARIOS 31 A 40 A IMPRIMIR', v_mot)
    returning carcod into v_car;
    insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs, carsparcod)
    values (v_car, 1, 'MT', localtimestamp, 'Carregamento Montado.', 2), (v_car, 1, 'FT', localtimestamp, 'Carregamento faturado.', 2);
    -- number, operation, bank slips, cheques, returned invoice
    for r in select * from (values
            (2440001, 2441, 2, 0, 0),
            (2440002, 2442, 7, 1, 0),
            (2440003, 2443, 10, 1, 0),
            (2440004, 2444, 14, 1, 0),
            (2440005, 2445, 6, 1, 0),
            (2440006, 2446, 3, 0, 0),
            (2440007, 2447, 5, 0, 2330001),
            (2440008, 2448, 5, 0, 0),
            (2440009, 2449, 2, 0, 0)) t(num, op, boletos, cheques, dev) loop
        select coalesce(max(pvcod), 0) + 1 into v_pv from pv;
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvopnfcod, pvcadusuparcod, pvcadhorario, pvbloq,
                        pvobs, pvcarcod, pvparcod, pvpedcli, pvppcod, pvtccod, pvdlanc)
        values (v_pv, v_pv, 1, v_cli, 'FT', 'FATURADO', 'TL', r.op, 3, localtimestamp - make_interval(days => 1), 'N',
                'DEMO FORMULARIOS 31 A 40', v_car, (select min(rcaparcod) from rca), 'OC-' || r.num, (select min(plpgcod) from plpg), v_bo,
                localtimestamp - make_interval(days => 1));
        insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdtsai, nfvl, nfvlpro, nfbcicms, nfvlicms, nfpesobruto,
                        nfpesoliq, nfvol, nfpvcod, nfcarcod, nfcadhorario, nfobs, nftipofrete, nfveicod, nfmotcod, nfdevnum, nfdevserie)
        values (1, v_cli, r.num, '1', 'FT', r.op, current_date, current_date, 250, 250, 250, 30, 40, 38, 4, v_pv, v_car, localtimestamp,
                'FORMULARIO DA OPERACAO ' || r.op, 'C', (select min(veicod) from vei), v_mot, nullif(r.dev, 0), case when r.dev > 0 then '1' end)
        returning nfcod into v_nf;
        for v_i in 1..4 loop
            insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfiseq, nfipuveun, nfigtcfopcod, nfigtcst, nfialiqicms, nfi_val_vendido, nfivdesc)
            values (v_nf, v_pv, v_pros[v_i], v_i * 2, 31.25 * v_i * 2, v_i, 'UN', 5102, '010', 12, 31.25, 0);
            insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde)
            values (v_pv, 1, v_pros[v_i], 0, v_i * 2);
        end loop;
        v_cpr := nextval('seq_cpr1');
        insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan, cprvt,
                         cprnat, cprsta, cpr_notafiscal, cprprev)
        values (1, v_cpr, 'CRC', v_cli, v_cli, v_nf, r.num, '1', current_date, current_date, 250, 'A', 'A', r.num::text, 'N');
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgparc, cprpgtccod)
        select 1, v_cpr, p, current_date + 30 * p, round(250.0 / (r.boletos + r.cheques), 2), 'A', p || ' / ' || (r.boletos + r.cheques),
               case when p > r.boletos then v_ch else v_bo end
          from generate_series(1, r.boletos + r.cheques) p;
    end loop;
    perform setval('pv_pvcod_seq', (select max(pvcod) from pv));
end $$;
