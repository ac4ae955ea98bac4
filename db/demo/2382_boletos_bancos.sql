-- Demo data: the bank-slip settings of Banco do Brasil and Bradesco (rates, protest days and
-- instruction lines in `boleto`, linked to their charge types by `tbe`), their slip printers
-- (the desktop file) and one Banco do Brasil slip in the demo loading of slips, beside its
-- Bradesco and Itaú ones.
update boleto set bolmulta = 2, boljuros = 6, boldiasprot = 5,
                  bollin1 = 'NAO RECEBER APOS 30 DIAS DO VENCIMENTO', bollin2 = 'APOS O VENCIMENTO COBRAR MORA DIARIA',
                  bollin3 = 'SUJEITO A PROTESTO', bollin4 = 'DUVIDAS: (65) 3333-0000'
 where bolcod = 1 and bolcodban = 1 and bolmulta is null;
update tc set tcban = 1 where tccod = 43 and tctdoc = 'BO' and tcban is null;

insert into boleto (boldes, bolcodban, bolmulta, boljuros, boldiasprot, bollin1)
select 'BOLETO BRADESCO', 237, 2, 8, 5, 'NAO RECEBER APOS 30 DIAS DO VENCIMENTO'
 where not exists (select 1 from boleto where bolcodban = 237);
insert into tbe (tbeempparcod, tbetccod, tbebolcod)
select 1, 1641, (select min(bolcod) from boleto where bolcodban = 237)
 where exists (select 1 from tc where tccod = 1641) and exists (select 1 from emp where empparcod = 1)
on conflict do nothing;

insert into esi (esiempparcod, esiserv, esilay, esiimp)
select 1, 'BO', b.banco, '<Arquivo>' from (values (1), (237)) as b (banco)
 where exists (select 1 from emp where empparcod = 1)
on conflict do nothing;

-- one Banco do Brasil instalment in the loading of slips
do $$
declare
    v_car integer;
    v_cli integer;
    v_nf  integer;
    v_cpr integer;
begin
    select carcod into v_car from car where carobs = 'ROTA SUL - BOLETOS PARA IMPRIMIR' and carempparcod = 1;
    if v_car is null or not exists (select 1 from tc where tccod = 43 and tcban = 1)
       or exists (select 1 from nf where nfempparcod = 1 and nfnum = 16403 and nfserie = '1') then
        return;
    end if;
    select nfparcod into v_cli from nf where nfpvcarcod = v_car limit 1;
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvc, nfcarcod, nfpvcarcod, nftccod)
    values (1, v_cli, 5102, 'NA', 16403, '1', current_date, current_date, 420.00, 420.00, v_car, v_car, 43)
    returning nfcod into v_nf;
    v_cpr := nextval('seq_cpr1');
    insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan,
                     cprvt, cprnat, cprsta, cpr_cart_codigo, cpr_notafiscal, cprprev)
    values (1, v_cpr, 'CRC', v_cli, v_cli, v_nf, 16403, '1', current_date, current_date, 420.00, 'A', 'A', 1, '16403', 'N');
    insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod, cprpgtccodo,
                       cprpgsta, cprpgparc, cprpg_d_lanc, cprpgbolimpresso)
    values (1, v_cpr, 1, current_date + 28, current_date + 28, 420.00, 43, 43, 'A', '1', current_date, 'N');
end
$$;
