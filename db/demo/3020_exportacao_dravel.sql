-- Demo data of the Dravel export: the accounting codes the entries file writes. The sales and
-- purchase accounts, the general cash box and the customers and suppliers get their accounting
-- and history codes; receivables without a management account take "RECEITA DE VENDAS", so the
-- month's open titles are exported. The last supplier is left without a code and shows in the
-- validation list.
update conta set conta_conta_contabil = '3.1.1.01' where conta_id in (10, 40) and conta_conta_contabil is null;
update conta set conta_conta_contabil = '4.1.1.01' where conta_id = 11 and conta_conta_contabil is null;
update cx set cx_conta_contabil = '1.1.1.01', cxcodhistcont = coalesce(cxcodhistcont, 5) where cxcod = 1 and cx_conta_contabil is null;
update cli set clicodcont = '1.1.2.01.' || lpad(cliparcod::text, 5, '0'), clicodhistcont = 101 where clicodcont is null;
update forn set forcodcont = '2.1.1.01.' || lpad(forparcod::text, 5, '0'), forcodhistcont = 201
 where forcodcont is null and forparcod <> (select max(forparcod) from forn);
update cpr set cpr_conta_id = 10 where cprtipo = 'CRC' and cprsta = 'A' and cpr_conta_id is null and exists (select 1 from conta where conta_id = 10);
-- the export window in the routine tree, in a group of its own
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
select d.cod, d.des, 30200, case when d.form = '' then '' else d.cod::text end, d.form, 'S', 'N'
  from (values (30200, 'Contabilidade', ''), (30201, 'Ambiente Dravel', 'formdravel')) d (cod, des, form)
 where not exists (select 1 from menu m where m.menucod = d.cod or (d.form <> '' and m.menuform = d.form));
