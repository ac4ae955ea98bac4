-- Import entry ("Entrada de Importação", formnfimport): the import operation of the demo
-- companies ("IM", managerial and accounting stock, payables, last entry), numbered on the
-- standard layout, and two expense operations for the customs broker's and the storage
-- notes (apportioned "G" and typed per item "P"). The second supplier supplies the first five
-- products, so that the items of db/demo/2800_declaracao_importacao.xml can be mapped.
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnf_conta_id, opnfcpr, opnfcv, opnfcped,
                  opnftrat, opnftipoemissaonf, opnf_nao_mov_est, opnfpiscofins, opnfipi) values
    (3102, 'COMPRA DE MERCADORIA IMPORTADA', 'E', 'IM', 'GC', 'A', 'NF', 11, 'S', 'S', 'N', '', 'P', 'N', 'N', 'N'),
    (3949, 'DESPESAS ADUANEIRAS DE IMPORTACAO', 'E', 'SE', 'G', 'A', 'NF', 11, 'S', 'N', 'N', 'G', 'T', 'S', 'N', 'N'),
    (3950, 'DESPESAS DE IMPORTACAO POR ITEM', 'E', 'SE', 'G', 'A', 'NF', 11, 'S', 'N', 'N', 'P', 'T', 'S', 'N', 'N')
on conflict (opnfcod) do nothing;
-- received imported goods stay blocked until the entry update
update opnf set opnfbloqest = 'S' where opnfcod = 3102 and opnfbloqest is distinct from 'S';

insert into eol (eolempparcod, eolopnfcod, eollaycod)
select e.empparcod, 3102, 1 from emp e where e.empparcod > 0
on conflict (eolempparcod, eolopnfcod) do nothing;

insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpemult)
select f.forparcod, e.empparcod, p.procod, 1
  from (select forparcod from forn order by forparcod offset 1 limit 1) f
 cross join (select empparcod from emp where empparcod > 0) e
 cross join (select procod from pro order by procod limit 5) p
 where exists (select 1 from est where estprocod = p.procod and estempparcod = e.empparcod)
on conflict do nothing;
