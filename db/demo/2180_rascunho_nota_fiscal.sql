-- Demo data: draft invoices. The print manager's draft key offers the text layouts besides
-- the drawn page; every company prints its drafts in layout 1 and its
-- receiving-authorisation copies to the desktop file; the reprint window in the routine tree.
insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)
select o.opgerimprcodigo, d.relatorio, d.arquivo, 'M', 'N'
  from (values ('RASCUNHO MATRICIAL', 'lay0001'),
               ('RASCUNHO MATRICIAL COM DESCONTO', 'lay0002'),
               ('RASCUNHO 80 COLUNAS', 'lay0003'),
               ('RASCUNHO ESPECIAL 1', 'LAY_RASCUNHO_ESPECIAL1'),
               ('ROMANEIO DE ENTREGA E SEPARACAO', 'LAY_RASCUNHO_ESPECIAL2'),
               ('RASCUNHO ESPECIAL 3', 'LAY_RASCUNHO_ESPECIAL3'),
               ('RASCUNHO ESPECIAL 4', 'LAY_RASCUNHO_ESPECIAL4'),
               ('RASCUNHO ESPECIAL 5', 'LAY_RASCUNHO_ESPECIAL5'))
       as d (relatorio, arquivo)
  join operacaogerimpr o on o.opgerimprsigla = 'RASCUNHO_NF'
 where not exists (select 1 from gerimpr g where g.gerimpropgerimprcodigo = o.opgerimprcodigo and g.gerimprarquivo = d.arquivo);

update conf set conflayrascunho = 1 where conflayrascunho is distinct from 1;

insert into esi (esiempparcod, esiserv, esilay, esiimp)
select c.confempparcod, 'AU', 0, '<Arquivo>'
  from conf c
 where not exists (select 1 from esi e where e.esiempparcod = c.confempparcod and e.esiserv = 'AU');

insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
values (2180, 'Imprimir Rascunho', 900, '2180', 'formimprrascnf', 'S', 'N')
on conflict do nothing;
