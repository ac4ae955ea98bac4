-- Demo data of the counter's customer-group analysis and basket dialog: the company checks
-- customer groups; two customers of the "ATACADO" group, one of them with a title long
-- overdue; two baskets of priced products.
update conf set confbloqgrupocliente = 'S' where confempparcod = 1;
update cli set cli_cg_codigo = (select cg_codigo from cliente_grupo where cg_sigla = 'ATA' order by cg_codigo limit 1)
 where cliparcod in (select cliparcod from cli order by cliparcod limit 2)
   and exists (select 1 from cliente_grupo where cg_sigla = 'ATA');
insert into doc (docempparcod, doctipo, docsta, docv, docdemi, docdlan, docdvenc, docdevparcod, doctccod)
select 1, 'CRC', 'LA', 480.00, current_date - 75, current_date - 75, current_date - 45, c.cliparcod,
       (select tccod from tc where tctdoc = 'BO' order by tccod limit 1)
  from (select cliparcod from cli where cli_cg_codigo is not null order by cliparcod limit 1) c
 where not exists (select 1 from doc d where d.docdevparcod = c.cliparcod and d.docv = 480.00 and d.docsta = 'LA');

insert into cesta (cesta_id, cesta_descricao) values (2, 'CESTA BALCAO LIMPEZA') on conflict (cesta_id) do nothing;
select setval('cesta_cesta_id_seq', greatest((select max(cesta_id) from cesta), 1));
insert into cesta_item (ci_cesta_id, ci_pro_id, ci_sseg_id, ci_qtde)
select k.cesta, u.uveprocod, u.uvessegcod, k.qtde
  from (values (1, 0, 2), (2, 3, 1)) as k(cesta, pular, qtde)
  cross join lateral (select distinct on (v.uveprocod) v.uveprocod, v.uvessegcod
                        from uve v join preco p on p.precoprocod = v.uveprocod
                       where v.uvessegcod is not null and coalesce(v.uvedispven, 'S') = 'S'
                       order by v.uveprocod, v.uvecod
                       offset k.pular limit 3) u
on conflict do nothing;
