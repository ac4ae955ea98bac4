-- A month for the Sintegra file: in the month before the demo was loaded, company 1 buys from
-- its suppliers, takes back goods from a customer, sells with ICMS-ST to a customer in Rio de
-- Janeiro (another state) and cancels one sale. The company's contact for record 11 and the
-- Sintegra settings (species "NF", outgoing invoices dated by emission) are set as well.
update emp set empcontdes = 'SETOR FISCAL', empconttel = '(11) 3333-4444'
 where empparcod = 1 and coalesce(empcontdes, '') = '';
update par set par_end_numero = '1000' where parcod = 1 and coalesce(par_end_numero, '') = '';
update conf set confespsintegra = 'NF', conf_sint_data_nf_sai = 'nfdtemi', confnatsintegra = 2, confconvsintegra = 2,
       confmessintegra = extract(month from current_date - interval '1 month')::integer - 1,
       confanosintegra = extract(year from current_date - interval '1 month')::integer
 where confempparcod = 1;

-- the first day of the previous month
create temporary table sintegra_demo_mes as select (date_trunc('month', current_date) - interval '1 month')::date as inicio;

-- purchase from ALIMENTOS BOA SAFRA (type "CO")
with n as (
    insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, nfvlicmsst, nfmodelo)
    select 1, 143, 23401, '1', 1102, 'NA', inicio + 1, inicio + 2 + time '09:30', 0, '55' from sintegra_demo_mes
    where exists (select 1 from par where parcod = 143) and exists (select 1 from opnf where opnfcod = 1102)
    returning nfcod
)
insert into nfi (nfinfcod, nficfopcod, nficstcod, nfiprocod, nfiqtde, nfivl, nfivlipi, nfibcicms, nfivlicms, nfialiqicms,
                 nfibcicmsst, nfivlicmsst, nfivlfrete, nfivldesprat)
select n.nfcod, v.* from n, (values (1102, '000', 90001, 50.0, 1250.00, 0.00, 1250.00, 225.00, 18.0, 0.00, 0.00, 30.00, 0.00),
                                    (1102, '000', 90002, 40.0, 296.00, 0.00, 296.00, 53.28, 18.0, 0.00, 0.00, 0.00, 0.00))
                         v(cfop, cst, pro, qtde, vl, ipi, bc, icms, aliq, bcst, st, frete, desprat);

-- a customer's return (type "DC")
with n as (
    insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, nfvlicmsst, nfmodelo)
    select 1, 104, 23402, '1', 1202, 'NA', inicio + 5, inicio + 5 + time '15:00', 0, '55' from sintegra_demo_mes
    where exists (select 1 from par where parcod = 104) and exists (select 1 from opnf where opnfcod = 1202)
    returning nfcod
)
insert into nfi (nfinfcod, nficfopcod, nficstcod, nfiprocod, nfiqtde, nfivl, nfibcicms, nfivlicms, nfialiqicms)
select n.nfcod, 1202, '000', 90001, 2, 55.50, 55.50, 9.99, 18 from n;

-- interstate sale with ICMS-ST to SUPERMERCADO FAMILIA (RJ): two rates under one CFOP
with n as (
    insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, nfvlicmsst, nfmodelo)
    select 1, 115, 23403, '1', 5405, 'IM', inicio + 10, inicio + 10 + time '11:00', 27.00, '55' from sintegra_demo_mes
    where exists (select 1 from par where parcod = 115) and exists (select 1 from opnf where opnfcod = 5405)
    returning nfcod
)
insert into nfi (nfinfcod, nficfopcod, nficstcod, nfiprocod, nfiqtde, nfivl, nfivlipi, nfibcicms, nfivlicms, nfialiqicms,
                 nfibcicmsst, nfivlicmsst, nfivlfrete, nfivldesprat)
select n.nfcod, v.* from n, (values (6403, '010', 90003, 10.0, 180.00, 0.00, 180.00, 21.60, 12.0, 240.00, 27.00, 8.00, 2.00),
                                    (6403, '000', 90004, 6.0, 90.00, 0.00, 90.00, 6.30, 7.0, 0.00, 0.00, 0.00, 0.00))
                         v(cfop, cst, pro, qtde, vl, ipi, bc, icms, aliq, bcst, st, frete, desprat);

-- a cancelled sale
with n as (
    insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, nfvlicmsst, nfmodelo)
    select 1, 103, 23404, '1', 5102, 'EX', inicio + 12, inicio + 12 + time '10:00', 0, '55' from sintegra_demo_mes
    where exists (select 1 from par where parcod = 103) and exists (select 1 from opnf where opnfcod = 5102)
    returning nfcod
)
insert into nfi (nfinfcod, nficfopcod, nficstcod, nfiprocod, nfiqtde, nfivl, nfibcicms, nfivlicms, nfialiqicms)
select n.nfcod, 5102, '000', 90002, 3, 55.50, 55.50, 9.99, 18 from n;

drop table sintegra_demo_mes;
