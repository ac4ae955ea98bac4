-- Demo data of the bulk basket proposal approval and of the proposal labels: the approval
-- window in the routine tree under "Vendas"; the demo proposals belong to the demo login's
-- employee (the approval lists the pending proposals its user created or last changed); a label
-- view keyed by the proposal code (its procod column holds cbpropcod) and a ZPL layout of
-- company 1 over it, printing to the simulated device (a file under /tmp).
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (29701, 'Aprovação Proposta Cesta Básica', 200, '29701', 'formcestapropaprov', 'S', 'N')
on conflict do nothing;

update cbprop set cbpropcadusuparcod = (select usufunparcod from usu where usulogin = 'demo')
 where cbpropdes like 'CESTA DEMO%' and cbpropcadusuparcod is null
   and exists (select 1 from usu where usulogin = 'demo' and usufunparcod is not null);

create or replace view vw_etiqueta_proposta_cesta as
select p.cbpropcod as procod,
       p.cbpropdes as prodes,
       cast(coalesce(nullif(c.parfan, ''), c.pardes, p.cbpropclinome, '') as varchar(80)) as cliente,
       lpad(cast(p.cbpropcod as varchar), 8, '0') as codbar
  from cbprop p
  left join par c on c.parcod = p.cbpropcliparcod;

insert into layetiq (lecod, leempparcod, ledes, letipo, leview, lemodelo, leporta, lecolunas, le_dif_colunas) values
    (2970, 1, 'CESTA BASICA PROPOSTA ZPL', 0, 'vw_etiqueta_proposta_cesta', 3, 'arquivo:/tmp/zorvane_etiqueta_cesta.prn', 1, 0)
on conflict do nothing;
select setval('seq_layetiq', greatest((select max(lecod) from layetiq), 1));

insert into layetiq_it (itempparcod, itlecod, itcampo, itorientacao, itfonte, itmultiplicadorh, itmultiplicadorv, itvertical,
                        ithorizontal, itsubfonte, itimprimirreverso) values
    (1, 2970, 'prodes', 0, 2, 1, 1, 20, 30, 0, 'N'),
    (1, 2970, 'cliente', 0, 2, 1, 1, 60, 30, 0, 'N')
on conflict do nothing;
insert into layetiq_icb (icbempparcod, icblecod, icbcampo, icborientacao, icbtipobarras, icblargurabarralarga, icblargurabarrafina,
                         icbvertical, icbhorizontal, icbalturacodbarras, icbexibecodigo) values
    (1, 2970, 'codbar', 0, 'E', 3, 2, 100, 30, 100, 'S')
on conflict do nothing;
insert into layetiq_icx (icxempparcod, icxlecod, icxnum, icxvertical, icxhorizontal, icxlargura, icxaltura, icxespessuravertical,
                         icxespessurahorizontal) values
    (1, 2970, 1, 10, 10, 780, 280, 3, 3)
on conflict do nothing;
