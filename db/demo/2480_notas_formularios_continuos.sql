-- Demo data of the pre-printed continuous invoice forms 15 (and 43), 16, 13, 25 and 26: one sale
-- operation of company 1 on each layout (printer "matricial", 30 items per form) and a loading
-- of unprinted invoices, one per layout, of 40 items each (two sheets on every form), carried by
-- the first demo driver and vehicle; layout 15's invoice has ten instalments (the form holds nine).
-- Layout 18 (seed products) prints products with a segment and a stock row, in the first
-- sub-segment, with fiscal classifications and RENASEM registrations on their stock rows.
insert into lay (laycod, laydes)
values (18, 'NOTA FISCAL FORMULARIO 18'), (13, 'NOTA FISCAL FORMULARIO 13'), (15, 'NOTA FISCAL FORMULARIO 15'), (16, 'NOTA FISCAL FORMULARIO 16'), (25, 'NOTA FISCAL FORMULARIO 25'),
       (26, 'NOTA FISCAL FORMULARIO 26'), (43, 'NOTA FISCAL FORMULARIO 43')
on conflict (laycod) do nothing;
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr, opnfcv, opnfcfop, opnfcfopcode,
                  opnfcfopcodi, opnfgt, opnftipoemissaonf, opnf_nao_mov_est, opnfpiscofins, opnfipi)
select o, 'VENDA NO FORMULARIO ' || l, 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'
  from (values (2481, 15), (2482, 16), (2483, 13), (2484, 25), (2485, 26), (2486, 43), (2487, 18)) v(o, l)
on conflict (opnfcod) do nothing;
update opnf set opnf_conta_id = coalesce(opnf_conta_id, (select min(conta_id) from conta where conta_id = 10)),
                opnf_cc_id = coalesce(opnf_cc_id, (select min(cc_id) from centro_custo where cc_id = 2))
 where opnfcod between 2481 and 2487;
insert into el (elempparcod, ellaycod, elserie, elimp, elqinf)
select empparcod, l, '1', 'matricial', 30 from emp cross join (values (13), (15), (16), (18), (25), (26), (43)) v(l) where empparcod = 1
on conflict (elempparcod, ellaycod) do update set elimp = coalesce(nullif(el.elimp, ''), excluded.elimp), elqinf = coalesce(el.elqinf, excluded.elqinf);
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf)
select empparcod, o, l, 'S' from emp
 cross join (values (2481, 15), (2482, 16), (2483, 13), (2484, 25), (2485, 26), (2486, 43), (2487, 18)) v(o, l)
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
    v_n      integer;
    v_i      integer;
    v_bo     integer;
    v_mot    integer;
    v_sseg   integer;
    v_sem    integer[];
    r        record;
begin
    if exists (select 1 from nf where nfempparcod = 1 and nfnum = 2480001) or not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;
    select min(cliparcod) into v_cli from cli where climuncodent is not null;
    select array_agg(procod order by procod) into v_pros from (select procod from pro order by procod limit 40) p;
    v_n := coalesce(array_length(v_pros, 1), 0);
    if v_cli is null or v_n < 1 then
        return;
    end if;
    select min(tccod) into v_bo from tc where tctdoc = 'BO';
    v_bo := coalesce(v_bo, (select min(tccod) from tc));
    select min(motparcod) into v_mot from mot;
    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, carmotparcod, carveicod, carobs, carparcod)
    values (1, f_proximo_carnum(1), 'FT', 2, localtimestamp, 'INSERT - CARREGAMENTO FORMULARIOS CONTINUOS', v_mot, (select min(veicod) from vei),
            'DEMO - NOTAS DOS FORMULARIOS CONTINUOS A IMPRIMIR', v_mot)
    returning carcod into v_car;
    insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs, carsparcod)
    values (v_car, 1, 'MT', localtimestamp, 'Carregamento Montado.', 2), (v_car, 1, 'FT', localtimestamp, 'Carregamento faturado.', 2);
    -- number, operation, instalments
    for r in select * from (values
            (2480001, 2481, 10),
            (2480002, 2482, 3),
            (2480003, 2483, 3),
            (2480004, 2484, 2),
            (2480005, 2485, 2),
            (2480006, 2486, 4),
            (2480007, 2487, 2)) t(num, op, parcelas) loop
        select coalesce(max(pvcod), 0) + 1 into v_pv from pv;
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvopnfcod, pvcadusuparcod, pvcadhorario, pvbloq,
                        pvobs, pvcarcod, pvparcod, pvpedcli, pvppcod, pvtccod, pvdlanc)
        values (v_pv, v_pv, 1, v_cli, 'FT', 'FATURADO', 'TL', r.op, 3, localtimestamp - make_interval(days => 1), 'N',
                'DEMO FORMULARIOS CONTINUOS', v_car, (select min(rcaparcod) from rca), 'OC-' || r.num, (select min(plpgcod) from plpg), v_bo,
                localtimestamp - make_interval(days => 1));
        insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdtsai, nfvl, nfvlpro, nfbcicms, nfvlicms, nfpesobruto,
                        nfpesoliq, nfvol, nfpvcod, nfcarcod, nfcadhorario, nfobs, nftipofrete, nfveicod, nfmotcod)
        values (1, v_cli, r.num, '1', 'FT', r.op, current_date, current_date, 400, 400, 400, 48, 80, 76, 40, v_pv, v_car, localtimestamp,
                'FORMULARIO CONTINUO DA OPERACAO ' || r.op, 'C', (select min(veicod) from vei), v_mot)
        returning nfcod into v_nf;
        if r.op = 2487 then
            -- seed products: a segment, a stock row of company 1, the first sub-segment
            select min(ssegcod) into v_sseg from sseg;
            select array_agg(procod order by procod) into v_sem
              from (select procod from pro join seg on segcod = prosegcod join est on estprocod = procod and estempparcod = 1
                     order by procod limit 8) p;
            if v_sseg is not null and coalesce(array_length(v_sem, 1), 0) > 0 then
                update est set estclfiscal = coalesce(estclfiscal, 'CLASSE ' || chr(64 + (estprocod % 3)::int + 1)),
                               est_renasem = coalesce(est_renasem, 'RENASEM GO-' || (estprocod % 2))
                 where estempparcod = 1 and estprocod = any(v_sem);
                for v_i in 1..40 loop
                    insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfivv, nfiseq, nfipuveun, nfigtcfopcod, nfigtcst, nfialiqicms,
                                     nfi_val_vendido, nfivdesc, nfipuvessegcod)
                    values (v_nf, v_pv, v_sem[(v_i - 1) % array_length(v_sem, 1) + 1], 2.5, 25, 10, v_i, 'KG', 5102, '010', 12, 10, 0, v_sseg);
                end loop;
            end if;
        else
            for v_i in 1..40 loop
                insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfivv, nfiseq, nfipuveun, nfigtcfopcod, nfigtcst, nfialiqicms,
                                 nfi_val_vendido, nfivdesc)
                values (v_nf, v_pv, v_pros[(v_i - 1) % v_n + 1], 1, 10, 10, v_i, 'UN', 5102, '010', 12, 10, 0);
            end loop;
        end if;
        v_cpr := nextval('seq_cpr1');
        insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan, cprvt,
                         cprnat, cprsta, cpr_notafiscal, cprprev)
        values (1, v_cpr, 'CRC', v_cli, v_cli, v_nf, r.num, '1', current_date, current_date, 400, 'A', 'A', r.num::text, 'N');
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgparc, cprpgtccod)
        select 1, v_cpr, p, current_date + 30 * p, round(400.0 / r.parcelas, 2), 'A', p || ' / ' || r.parcelas, v_bo
          from generate_series(1, r.parcelas) p;
    end loop;
    perform setval('pv_pvcod_seq', (select max(pvcod) from pv));
end $$;
