-- Demo data of the label printers: a label view of the products (code, description, price of
-- the first price book, bar code of the principal packaging) and one layout per printer
-- language of company 1, each with a text, a bar code and a box, two labels side by side,
-- printing to the simulated device (a file under /tmp).
create or replace view vw_etiqueta_produto as
select p.procod, p.prodes,
       'R$ ' || replace(to_char(coalesce((select pr.precovlvendaatual from preco pr where pr.precoprocod = p.procod
                                          order by pr.precolpcod limit 1), 0), 'FM999999990.00'), '.', ',') as preco,
       u.uvecodbar as codbar
  from pro p
  join uve u on u.uveprocod = p.procod and u.uvetipo = 'P';

insert into layetiq (lecod, leempparcod, ledes, letipo, leview, lemodelo, leporta, lecolunas, le_dif_colunas) values
    (1, 1, 'GONDOLA PPLA 2 COLUNAS', 0, 'vw_etiqueta_produto', 1, 'arquivo:/tmp/zorvane_etiqueta_ppla.prn', 2, 500),
    (2, 1, 'GONDOLA PPLB 2 COLUNAS', 0, 'vw_etiqueta_produto', 2, 'arquivo:/tmp/zorvane_etiqueta_pplb.prn', 2, 500),
    (3, 1, 'GONDOLA ZPL 2 COLUNAS', 0, 'vw_etiqueta_produto', 3, 'arquivo:/tmp/zorvane_etiqueta_zpl.prn', 2, 500),
    (4, 1, 'GONDOLA EPL2 2 COLUNAS', 0, 'vw_etiqueta_produto', 4, 'arquivo:/tmp/zorvane_etiqueta_epl2.prn', 2, 500)
on conflict do nothing;
select setval('seq_layetiq', greatest((select max(lecod) from layetiq), 1));

insert into layetiq_it (itempparcod, itlecod, itcampo, itorientacao, itfonte, itmultiplicadorh, itmultiplicadorv, itvertical,
                        ithorizontal, itsubfonte, itimprimirreverso)
select 1, l.lecod, 'prodes', 0, 2, 1, 1, 20, 30, 0, 'N' from layetiq l where l.lecod between 1 and 4
on conflict do nothing;
insert into layetiq_icb (icbempparcod, icblecod, icbcampo, icborientacao, icbtipobarras, icblargurabarralarga, icblargurabarrafina,
                         icbvertical, icbhorizontal, icbalturacodbarras, icbexibecodigo)
select 1, l.lecod, 'codbar', 0, case l.lemodelo when 1 then 'F' when 3 then 'E' else 'E30' end, 3, 2, 80, 30, 100, 'S'
  from layetiq l where l.lecod between 1 and 4
on conflict do nothing;
insert into layetiq_icx (icxempparcod, icxlecod, icxnum, icxvertical, icxhorizontal, icxlargura, icxaltura, icxespessuravertical,
                         icxespessurahorizontal)
select 1, l.lecod, 1, 10, 10, 480, 280, 3, 3 from layetiq l where l.lecod between 1 and 4
on conflict do nothing;
