-- The rest of the demo's Sintegra month: a freight bill from a carrier of another state in the
-- month before the demo was loaded (record 70), and company 1's stock of 31 December of last
-- year for the inventory tab (records 74), kept apart from the daily snapshots ("INVENTARIO"),
-- so the first start-up does not take every day since then. The station's simulated fiscal
-- printer gets its month of coupons at the demo's first start (records 60 once imported).
insert into cfop (cfopcod, cfopdes, cfopnat) values (2353, 'AQUISICAO DE SERVICO DE TRANSPORTE', 'E') on conflict (cfopcod) do nothing;

insert into cfrete (cfrete_empparcod, cfrete_fornecedor_cod, cfrete_dlan, cfrete_demi, cfrete_modelo, cfrete_serie, cfrete_subserie,
                    cfrete_conhecimento, cfrete_cfop, cfrete_cst, cfrete_comp_totalserv, cfrete_comp_bcicms, cfrete_comp_aliqicms,
                    cfrete_comp_vicms, cfrete_comp_isento, cfrete_comp_outros, cfrete_frete, cfrete_situacao)
select 1, p.parcod, (date_trunc('month', current_date) - interval '1 month')::date + 4, (date_trunc('month', current_date) - interval '1 month')::date + 3,
       '08', '1', '', 4521, '2353', '000', 320.00, 320.00, 12, 38.40, 0, 0, '1', 'N'
  from par p join mun m on m.muncod = p.parmuncod
 where m.munufsigla <> (select m1.munufsigla from par p1 join mun m1 on m1.muncod = p1.parmuncod where p1.parcod = 1)
   and p.parcod <> 1 and length(regexp_replace(coalesce(p.parcnpjcpf, ''), '\D', '', 'g')) = 14
   and exists (select 1 from emp where empparcod = 1)
 order by p.parcod
 limit 1;

insert into estfech (estfechcadhorario, estfechacao, estfechempparcod, estfechdt, estfechsta)
select date_trunc('year', current_date) - interval '1 day', 'INVENTARIO', 1, (date_trunc('year', current_date) - interval '1 day')::date, 'AA'
 where exists (select 1 from emp where empparcod = 1);
insert into estfechi (estfechiestfechcod, estfechiprocod, estfechiqtde, estfechiqtdecont, estfechicustocompra, estfechicustoreal)
select f.estfechcod, e.estprocod, e.estqtde, e.estqtdecont, e.estcustocompra, e.estcustoreal
  from estfech f join est e on e.estempparcod = f.estfechempparcod
 where f.estfechempparcod = 1 and f.estfechacao = 'INVENTARIO' and f.estfechdt = (date_trunc('year', current_date) - interval '1 day')::date;
