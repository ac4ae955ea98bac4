-- Demo data of the control copy of layout 2: a sale operation of company 1 printed on layout 2
-- ("PEDIDO DE CONTROLE", printer "matricial" in el), and a loading of three issued invoices
-- of that operation, not printed yet, each with two items (one of grouping 1 when the product
-- belongs to it), a receivable title of two instalments and a note.
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr, opnfcv, opnfcfop, opnfcfopcode,
                  opnfcfopcodi, opnfgt, opnftipoemissaonf, opnf_nao_mov_est, opnfpiscofins, opnfipi)
values (2190, 'VENDA COM PEDIDO DE CONTROLE', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N')
on conflict (opnfcod) do nothing;
update opnf set opnf_conta_id = coalesce(opnf_conta_id, (select min(conta_id) from conta where conta_id = 10)),
                opnf_cc_id = coalesce(opnf_cc_id, (select min(cc_id) from centro_custo where cc_id = 2))
 where opnfcod = 2190;
insert into lay (laycod, laydes) values (2, 'PEDIDO DE CONTROLE') on conflict (laycod) do nothing;
insert into el (elempparcod, ellaycod, elserie, elimp)
select empparcod, 2, '1', 'matricial' from emp where empparcod = 1
on conflict (elempparcod, ellaycod) do update set elimp = coalesce(nullif(el.elimp, ''), excluded.elimp);
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf)
select empparcod, 2190, 2, 'S' from emp where empparcod = 1
on conflict (eolempparcod, eolopnfcod) do nothing;

do $$
declare
    v_cli  integer;
    v_car  integer;
    v_pv   integer;
    v_nf   integer;
    v_cpr  integer;
    v_n    integer;
begin
    if exists (select 1 from nf where nfempparcod = 1 and nfnum = 2190001) or not exists (select 1 from emp where empparcod = 1)
       or not exists (select 1 from pro where procod = 90001) then
        return;
    end if;
    select min(cliparcod) into v_cli from cli where climuncodent is not null;
    if v_cli is null then
        return;
    end if;
    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, carmotparcod, carveicod, carobs)
    values (1, f_proximo_carnum(1), 'FT', 2, localtimestamp, 'INSERT - CARREGAMENTO PEDIDO DE CONTROLE',
            (select min(motparcod) from mot), (select min(veicod) from vei), 'DEMO - NOTAS DO LAYOUT 2 A IMPRIMIR')
    returning carcod into v_car;
    insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs, carsparcod)
    values (v_car, 1, 'MT', localtimestamp, 'Carregamento Montado.', 2), (v_car, 1, 'FT', localtimestamp, 'Carregamento faturado.', 2);
    for v_n in 1..3 loop
        select coalesce(max(pvcod), 0) + 1 into v_pv from pv;
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvopnfcod, pvcadusuparcod, pvcadhorario, pvbloq,
                        pvobs, pvcarcod, pvparcod)
        values (v_pv, v_pv, 1, v_cli, 'FT', 'FATURADO', 'TL', 2190, 3, localtimestamp - make_interval(days => 1), 'N',
                'DEMO PEDIDO DE CONTROLE', v_car, (select min(rcaparcod) from rca));
        insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdtsai, nfvl, nfpesobruto, nfvol, nfpvcod,
                        nfcarcod, nfcadhorario, nfobs)
        values (1, v_cli, 2190000 + v_n, '1', 'FT', 2190, current_date, current_date, 104.50 * (1 + v_n) + 20, 30 * (1 + v_n), 1 + v_n,
                v_pv, v_car, localtimestamp, 'ENTREGAR NO PERIODO DA MANHA - DEMO PEDIDO DE CONTROLE ' || v_n)
        returning nfcod into v_nf;
        insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfiseq, nfipuveun, nfigtcfopcod, nfi_val_vendido)
        values (v_nf, v_pv, 90001, 1 + v_n, 104.50 * (1 + v_n), 1, 'FD', 5102, 104.50);
        insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfiseq, nfipuveun, nfigtcfopcod, nfi_val_vendido)
        select v_nf, v_pv, min(procod), 2, 20, 2, 'UN', 5102, 10 from pro where procod > 90001 and procod < 91000;
        v_cpr := nextval('seq_cpr1');
        insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan, cprvt,
                         cprnat, cprsta, cpr_notafiscal, cprprev)
        values (1, v_cpr, 'CRC', v_cli, v_cli, v_nf, 2190000 + v_n, '1', current_date, current_date, 104.50 * (1 + v_n) + 20, 'A', 'A',
                (2190000 + v_n)::text, 'N');
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgparc, cprpgtccod)
        select 1, v_cpr, p, current_date + 30 * p, (104.50 * (1 + v_n) + 20) / 2, 'A', p || ' / 2', (select min(tccod) from tc)
          from generate_series(1, 2) p;
    end loop;
    perform setval('pv_pvcod_seq', (select max(pvcod) from pv));
end $$;
