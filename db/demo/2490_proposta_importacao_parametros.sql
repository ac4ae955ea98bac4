-- Import proposals: the expense and fee kinds, the Siscomex scale by number of additions and
-- the freight bands of two zones; the first supplier ships from the first zone.
insert into pitop (pitopcod, pitopdes, pitoptipo, pitopperc, pitoppercpeso, pitopvlmin, pitop_periodo_armazenagem) values
    (1, 'ARMAZENAGEM 1O PERIODO', 'ARMAZENAGEM', 0.75, 0.10, 300.00, 1),
    (2, 'ARMAZENAGEM 2O PERIODO', 'ARMAZENAGEM', 0.50, 0.08, 250.00, 2),
    (3, 'TAXA NIMB MENSAL', 'TAXA_NIMB_MEN', 0, 0, 0, null),
    (4, 'TAXA NIMB TRIMESTRAL', 'TAXA_NIMB_TRI', 0, 0, 0, null),
    (5, 'CUSTO FIXO', 'CUSTO_FIXO', 0, 0, 0, null),
    (6, 'TAXA DE DESTINO (R$)', 'TAXA_DEST_BR', 0, 0, 0, null),
    (7, 'DESPACHANTE', 'OUTROS', 0, 0, 0, null)
on conflict (pitopcod) do nothing;

insert into siscomex (sisadicao, sisvalor) values
    (0, 185.00), (1, 214.50), (2, 231.25), (3, 248.00), (4, 264.75), (5, 281.50),
    (6, 296.00), (7, 310.50), (8, 325.00), (9, 339.50), (10, 354.00)
on conflict (sisadicao) do nothing;

insert into zona_frete (zona_fretezonacod, zona_fretecod, zona_fretepesoini, zona_fretepesofim, zona_fretevalor)
select z.zonacod, b.cod, b.ini, b.fim, b.valor
  from (select zonacod, row_number() over (order by zonacod) as n from zona) z
  join (values (1, 1, 0, 50, 180.00), (1, 2, 40, 100, 320.00), (1, 3, 100.0001, 500, 900.00),
               (2, 1, 0, 100, 260.00), (2, 2, 100.0001, 1000, 1400.00)) as b (n, cod, ini, fim, valor)
    on b.n = z.n
on conflict do nothing;

update forn set fornzonacod = (select min(zonacod) from zona)
 where forparcod = (select min(forparcod) from forn) and fornzonacod is null;

-- proposals typed by the sales demo keep their codes; new ones follow them
select setval('pi_picod_seq', greatest(coalesce((select max(picod) from pi), 0), 1),
              coalesce((select max(picod) from pi), 0) > 0);

insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
values (2490, 'Proposta de Importação', 600, '2490', 'formpropimportacao', 'S', 'N')
on conflict do nothing;
