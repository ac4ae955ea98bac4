-- Demo data of the dot-matrix invoice forms 22, 23, 27, 28, 29 and 30: one sale operation of
-- company 1 on each layout (printer "matricial", 20 items per form) and a loading of unprinted
-- invoices, one per layout, each with items of two CFOPs (5102 and 6102). The first demo
-- product is marked for federal inspection (SIF) with the company's SIF text (layout 28), the
-- first customer gets a punctual-payment discount of 2 % and a contact (layout 29's discount
-- line, the contact of 23, 28 and 29), the invoices carry the first demo vehicle (layout 29's
-- plate) and their order a payment plan and charge type (28's footer, 23's and 29's order line).
-- Layout 30's invoice has five instalments (its grid holds four), layout 27's seven (six).
insert into lay (laycod, laydes)
values (22, 'NOTA FISCAL FORMULARIO 22'), (23, 'NOTA FISCAL FORMULARIO 23'), (27, 'NOTA FISCAL FORMULARIO 27'),
       (28, 'NOTA FISCAL FORMULARIO 28'), (29, 'NOTA FISCAL FORMULARIO 29'), (30, 'NOTA FISCAL FORMULARIO 30')
on conflict (laycod) do nothing;
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr, opnfcv, opnfcfop, opnfcfopcode,
                  opnfcfopcodi, opnfgt, opnftipoemissaonf, opnf_nao_mov_est, opnfpiscofins, opnfipi)
values (2431, 'VENDA NO FORMULARIO 22', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'),
       (2432, 'VENDA NO FORMULARIO 23', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'),
       (2433, 'VENDA NO FORMULARIO 27', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'),
       (2434, 'VENDA NO FORMULARIO 28', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N'),
       (2435, 'VENDA NO FORMULARIO 29', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'S'),
       (2436, 'VENDA NO FORMULARIO 30', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N')
on conflict (opnfcod) do nothing;
update opnf set opnf_conta_id = coalesce(opnf_conta_id, (select min(conta_id) from conta where conta_id = 10)),
                opnf_cc_id = coalesce(opnf_cc_id, (select min(cc_id) from centro_custo where cc_id = 2))
 where opnfcod between 2431 and 2436;
insert into el (elempparcod, ellaycod, elserie, elimp, elqinf)
select empparcod, l, '1', 'matricial', 20 from emp cross join (values (22), (23), (27), (28), (29), (30)) v(l) where empparcod = 1
on conflict (elempparcod, ellaycod) do update set elimp = coalesce(nullif(el.elimp, ''), excluded.elimp), elqinf = coalesce(el.elqinf, excluded.elqinf);
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf)
select empparcod, o, l, 'S' from emp
 cross join (values (2431, 22), (2432, 23), (2433, 27), (2434, 28), (2435, 29), (2436, 30)) v(o, l) where empparcod = 1
on conflict (eolempparcod, eolopnfcod) do nothing;
update conf set confsif = coalesce(nullif(confsif, ''), 'PRODUTO COM INSPECAO FEDERAL - SIF 1234') where confempparcod = 1;
insert into seg (segcod, segdes) values (2431, 'MERCEARIA') on conflict do nothing;

do $$
declare
    v_cli    integer;
    v_car    integer;
    v_pv     integer;
    v_nf     integer;
    v_cpr    integer;
    v_pros   integer[];
    v_i      integer;
    r        record;
begin
    if exists (select 1 from nf where nfempparcod = 1 and nfnum = 2430001) or not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;
    select min(cliparcod) into v_cli from cli where climuncodent is not null;
    select array_agg(procod order by procod) into v_pros from (select procod from pro where procod between 90001 and 90999 order by procod limit 4) p;
    if v_cli is null or coalesce(array_length(v_pros, 1), 0) < 4 then
        return;
    end if;
    update cli set cli_perc_desc_pontual_bol = coalesce(nullif(cli_perc_desc_pontual_bol, 0), 2), clirespabas = coalesce(clirespabas, 0),
                   clicontato = coalesce(nullif(clicontato, ''), 'COMPRAS')
     where cliparcod = v_cli;
    update pro set prosegcod = 2431 where procod = any(v_pros) and prosegcod is null;
    insert into est (estempparcod, estprocod, estsif) values (1, v_pros[1], 'S')
    on conflict (estempparcod, estprocod) do update set estsif = 'S';
    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, carmotparcod, carveicod, carobs, carparcod)
    values (1, f_proximo_carnum(1), 'FT', 2, localtimestamp, 'INSERT - CARREGAMENTO FORMULARIOS 22 A 30',
            (select min(motparcod) from mot), (select min(veicod) from vei), 'DEMO - NOTAS DOS FORMULARIOS 22, 23, 27, 28, 29 E 30 A IMPRIMIR',
            (select min(motparcod) from mot))
    returning carcod into v_car;
    insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs, carsparcod)
    values (v_car, 1, 'MT', localtimestamp, 'Carregamento Montado.', 2), (v_car, 1, 'FT', localtimestamp, 'Carregamento faturado.', 2);
    -- number, operation, instalments, observation
    for r in select * from (values
            (2430001, 2431, 9, 'FORMULARIO 22: OITO PARCELAS CABEM'),
            (2430002, 2432, 2, 'FORMULARIO 23'),
            (2430003, 2433, 7, 'FORMULARIO 27: SEIS PARCELAS CABEM'),
            (2430004, 2434, 2, 'FORMULARIO 28 COM PRODUTO SIF'),
            (2430005, 2435, 3, 'FORMULARIO 29 COM DESCONTO PONTUAL'),
            (2430006, 2436, 5, 'FORMULARIO 30: QUATRO PARCELAS CABEM')) t(num, op, parcelas, obs) loop
        select coalesce(max(pvcod), 0) + 1 into v_pv from pv;
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvopnfcod, pvcadusuparcod, pvcadhorario, pvbloq,
                        pvobs, pvcarcod, pvparcod, pvpedcli, pvppcod, pvtccod, pvdlanc)
        values (v_pv, v_pv, 1, v_cli, 'FT', 'FATURADO', 'TL', r.op, 3, localtimestamp - make_interval(days => 1), 'N',
                'ENTREGAR NA DOCA 2', v_car, (select min(rcaparcod) from rca), 'OC-' || r.num, (select min(plpgcod) from plpg),
                (select min(tccod) from tc), localtimestamp - make_interval(days => 1));
        insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdtsai, nfvl, nfvlpro, nfbcicms, nfvlicms, nfpesobruto,
                        nfpesoliq, nfvol, nfpvcod, nfcarcod, nfcadhorario, nfobs, nftipofrete, nfveicod)
        values (1, v_cli, r.num, '1', 'FT', r.op, current_date, current_date, 250, 250, 250, 30, 40, 38, 4, v_pv, v_car, localtimestamp, r.obs, 'C',
                (select min(veicod) from vei))
        returning nfcod into v_nf;
        for v_i in 1..4 loop
            insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfiseq, nfipuveun, nfigtcfopcod, nfigtcst, nfialiqicms, nfi_val_vendido,
                             nfivdesc, nfivipi)
            values (v_nf, v_pv, v_pros[v_i], v_i * 2, 31.25 * v_i * 2, v_i, 'UN', case when v_i % 2 = 0 then 6102 else 5102 end, '000', 12, 31.25,
                    0, case when r.op = 2435 and v_i = 2 then 6.25 else 0 end);
            insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde)
            values (v_pv, 1, v_pros[v_i], 0, v_i * 2);
        end loop;
        v_cpr := nextval('seq_cpr1');
        insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan, cprvt,
                         cprnat, cprsta, cpr_notafiscal, cprprev)
        values (1, v_cpr, 'CRC', v_cli, v_cli, v_nf, r.num, '1', current_date, current_date, 250, 'A', 'A', r.num::text, 'N');
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgparc, cprpgtccod)
        select 1, v_cpr, p, current_date + 30 * p, round(250.0 / r.parcelas, 2), 'A', p || ' / ' || r.parcelas, (select min(tccod) from tc)
          from generate_series(1, r.parcelas) p;
    end loop;
    perform setval('pv_pvcod_seq', (select max(pvcod) from pv));
end $$;
