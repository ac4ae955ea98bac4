-- Demo data of the delivery papers and of the separation by order: an invoiced loading of
-- company 1 with customers in two localities, invoices of a 'GC' and of a 'G' operation and
-- instalments of three charge types (bank slip, duplicata, cheque), ready for the delivery
-- manifest, the daily summaries and the loading listing; and company 2701 mapping by order,
-- with three approved orders waiting for separation.
update conf set confmappv = 'S' where confempparcod = 2701;

insert into tc (tccod, tcdes, tctdoc) values (91401, 'BOLETO DEMO', 'BO'), (91402, 'DUPLICATA DEMO', 'DP'), (91403, 'CHEQUE DEMO', 'CH')
on conflict (tccod) do nothing;
insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values
    (91401, 'VENDA MERCANTIL DEMO', 'VE', 'S', 'GC'), (91402, 'VENDA DEMO', 'VE', 'S', 'G')
on conflict (opnfcod) do nothing;

do $$
declare
    v_clis   integer[];
    v_car    integer;
    v_mot    integer;
    v_transp integer;
    v_rca    integer;
    v_nf     integer;
    v_cpr    integer;
    v_n      integer;
    v_cli    integer;
    v_pv     integer;
    v_plpg   integer;
begin
    if exists (select 1 from car where carobs = 'DEMO - ROMANEIO DE ENTREGA') or not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;
    -- two customers of different localities
    select array_agg(cliparcod) into v_clis
      from (select distinct on (cliloccod) cliparcod from cli where cliloccod is not null order by cliloccod, cliparcod limit 2) c;
    if coalesce(array_length(v_clis, 1), 0) < 2 then
        return;
    end if;
    select min(parcod) into v_mot from par where parcod in (select motparcod from mot);
    v_mot := coalesce(v_mot, 2);
    v_transp := (select min(parcod) from par where parcod <> v_mot and parcod > 1);
    v_rca := (select min(rcaparcod) from rca);
    v_rca := coalesce(v_rca, 3);

    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, carveicod, carmotparcod, carparcod, carobs)
    values (1, f_proximo_carnum(1), 'MT', 3, localtimestamp - interval '6 hours', 1, v_mot, v_transp, 'DEMO - ROMANEIO DE ENTREGA')
    returning carcod into v_car;
    perform f_car_historico(v_car, 1, 'MT', 'CARREGAMENTO MONTADO', 3, 'N');
    perform f_car_historico(v_car, 1, 'MP', 'Carregamento Mapeado.', 3, 'N');
    perform f_car_historico(v_car, 1, 'FT', 'Carregamento Faturado.', 3, 'N');
    update car set carsta = 'FT' where carcod = v_car;

    -- three invoices: two 'GC' of the first customer, one 'G' of the second
    for v_n in 1..3 loop
        v_cli := case when v_n < 3 then v_clis[1] else v_clis[2] end;
        v_pv := nextval('pv_pvcod_seq');
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvopnfcod, pvsta, pvsit, pvcadusuparcod, pvcadhorario, pvbloq, pvcarcod,
                        pvobsmap, pvrcaparcod, pvvltotal, pvvltotalate, pvvltotalatecar)
        values (v_pv, v_pv, 1, v_cli, case when v_n < 3 then 91401 else 91402 end, 'FT', 'APROVADO', 3, localtimestamp, 'N', v_car,
                case v_n when 1 then 'ENTREGAR PELA MANHA' else '' end, v_rca, 100 * v_n + 50, 100 * v_n + 50, 100 * v_n + 50);
        v_nf := nextval('nf_nfcod_seq');
        insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfpvcod, nfpvcarcod, nfsta, nfvc, nfpesob, nfvol,
                        nfmotcod, nftranspcod, nf_car_ordenacao, nfrcaparcod)
        values (v_nf, 1, v_cli, 991400 + v_n, '1', case when v_n < 3 then 91401 else 91402 end, v_pv, v_car, 'FT', 100 * v_n + 50,
                20 * v_n, v_n, v_mot, v_transp, v_n, v_rca);
        if exists (select 1 from uve where uveprocod = 90001 and uvecod = 1) then
            insert into nfi (nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfipprocod, nfipuvessegcod, nfippcod, nfipuveun, nfiqtde)
            select 1, v_cli, 991400 + v_n, '1', 90001, uvessegcod, v_pv, 'UN', v_n from uve where uveprocod = 90001 and uvecod = 1;
        end if;
        v_cpr := nextval(format('seq_cpr%s', 1)::regclass);
        insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprdocnum, cprdocserie, cprdemi, cprdlan, cprvt)
        values (1, v_cpr, 'CRC', v_cli, v_cli, 991400 + v_n, '1', current_date, current_date, 100 * v_n + 50);
        -- 150,00 in one bank slip; 250,00 in two duplicatas; 350,00 in a cheque and a bank slip
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod)
        select 1, v_cpr, p.seq, current_date + 30 * p.seq, p.valor, p.tc
          from (values (1, 1, 150.00, 91401), (2, 1, 125.00, 91402), (2, 2, 125.00, 91402), (3, 1, 150.00, 91403), (3, 2, 200.00, 91401))
               as p (nota, seq, valor, tc)
         where p.nota = v_n;
    end loop;

    -- separation by order in company 2701: approved orders of a customer with a route
    if not exists (select 1 from emp where empparcod = 2701) then
        return;
    end if;
    select c.cliparcod into v_cli from cli c join loc l on l.loccod = c.cliloccod where l.locrotacod is not null order by c.cliparcod limit 1;
    v_plpg := (select min(plpgcod) from plpg);
    if v_cli is null or v_plpg is null then
        return;
    end if;
    for v_n in 1..3 loop
        v_pv := nextval('pv_pvcod_seq');
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvopnfcod, pvsta, pvsit, pvcadusuparcod, pvcadhorario, pvbloq,
                        pvrcaparcod, pvplpgcod, pvobs, pvvltotal, pvvltotalate)
        values (v_pv, v_pv, 2701, v_cli, 91402, 'AA', 'APROVADO', 3, localtimestamp - make_interval(hours => v_n), 'N', v_rca, v_plpg,
                'DEMO - SEPARACAO POR PEDIDO', 80 * v_n, 80 * v_n);
    end loop;
end $$;
