-- Stock counts: an applied full inventory of company 1 (every in-line product with a
-- principal supplier counted at its stock, so nothing moved), and a finished collector count
-- of the first demo user. No inventory is left open, so the goods-moving windows stay free.
with inv as (
    insert into inventario (inv_empparcod, inv_dt, inv_usrid, inv_sta, inv_ultcont, inv_parcial, inv_usrfinid)
    select 1, localtimestamp - interval '30 days', min(usufunparcod), 'FA', 1, 'N', min(usufunparcod) from usu
    where exists (select 1 from emp where empparcod = 1)
    returning inv_id, inv_usrid
)
insert into itens_inventario (i_inv_id, i_proid, i_estempparcod, i_qtde1, i_usr1, i_dif_estoque, i_qtdecont, i_dif_estoque_cont)
select inv.inv_id, estprocod, estempparcod, estqtde, inv.inv_usrid, 0, estqtdecont, 0
  from inv, est
 where estempparcod = 1 and estforalinha = 'N'
   and exists (select 1 from fpe where fpeprocod = estprocod and fpeempparcod = 1 and fpetipo = 'P');

insert into ilotes_inventario (ilinvcod, ilprocod, illotecod, ilestempparcod, ilqtde1, ildifestoque)
select i.inv_id, loteprocod, lotecod, 1, coalesce(estloteqtde, 0), 0
  from inventario i, lote
  left join estlote on estloteempparcod = 1 and estloteprocod = loteprocod and estlotelotecod = lotecod
 where i.inv_empparcod = 1 and i.inv_sta = 'FA'
   and exists (select 1 from est where estprocod = loteprocod and estempparcod = 1);

with c as (
    insert into contagem (contagcod, contagempparcod, contagusuparcod, contaginihorario, contagsta)
    select nextval('contagem_contagcod_seq'), 1, min(usufunparcod), localtimestamp - interval '7 days', 'FE' from usu
    having min(usufunparcod) is not null
    returning contagcod, contaginihorario
)
insert into contagemi (contagicontagcod, contagicodbar, contagiprocod, contagiqtde, contagicadhorario, contagiuvecod, contagiuvedes,
                       contagiuveun, contagiuvemult)
select c.contagcod, uvecodbar, uveprocod, 6, c.contaginihorario, uvecod, uvedes, uveun, uvemult
  from c, (select * from uve where uvetipo = 'P' and coalesce(uvecodbar, '') <> '' order by uveprocod limit 3) u;
