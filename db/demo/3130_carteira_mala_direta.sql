-- Demo data of the portfolio export, the direct mail, the invoiced-orders listing and the
-- customers-without-sales reports: a label sheet of 3 rows x 2 columns for the direct mail
-- (the company's direct-mail layout), birthdays and animals of the first customers, the
-- routines in the tree, and the demo seller "joao" (who may not see other sellers' sales) and
-- supervisor "marcos" on the customers-without-sales reports.
insert into confgetiq (confgetiqdes, confgetiqimpr, confgetiqpag, confgetiqfonte, confgetiqms, confgetiqme, confgetiqew, confgetiqeh,
                       confgetiqems, confgetiqeme, confgetiqeql, confgetiqecar, confgetiqle, confgetiqce, confgetiqdt)
select 'MALA DIRETA 3 LINHAS X 2 COLUNAS', 'PDF', 'A4', 'Courier New', 1.50, 0.80, 10.00, 5.00, 0.40, 0.50, 5, 40, 3, 2, now()
 where not exists (select 1 from confgetiq where confgetiqdes = 'MALA DIRETA 3 LINHAS X 2 COLUNAS');

update conf set conflay_etiq_maladireta = (select min(confgetiqid) from confgetiq where confgetiqdes = 'MALA DIRETA 3 LINHAS X 2 COLUNAS')
 where coalesce(conflay_etiq_maladireta, 0) = 0;

-- birthdays spread over the year and a few herds, on the first customers that have none
with primeiros as (
    select cliparcod, row_number() over (order by cliparcod) as n
      from cli join par on parcod = cliparcod
     where coalesce(parsit, 'A') = 'A' and clidnasc is null
     order by cliparcod
     limit 12)
update cli c
   set clidnasc = make_date(1970 + p.n::int, ((p.n - 1) % 12 + 1)::int, (p.n * 2)::int),
       cli_cabecas_gado = case when p.n % 3 = 0 then (p.n * 10)::int else cli_cabecas_gado end
  from primeiros p
 where c.cliparcod = p.cliparcod;

insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (31301, 'Exportar Carteira', 200, '31301', 'frmexportcart', 'S', 'N'),
    (31302, 'Mala Direta', 200, '31302', 'frmmaladireta', 'S', 'N'),
    (31303, 'Meta X Faturamento', 800, '31303', 'relmeta', 'S', 'N'),
    (31304, 'Clientes Sem Venda', 800, '31304', 'formrelclientesemvenda', 'S', 'N'),
    (31305, 'Cliente Sem Vendas (Web)', 800, '31305', 'formrelclisemven', 'S', 'N')
on conflict do nothing;

insert into priv (privusulogin, priva, privi, prive, privmenuform)
select l, 'N', 'N', 'N', k
  from unnest(array['formrelclientesemvenda', 'formrelclisemven']) k,
       unnest(array['joao', 'marcos']) l
 where exists (select 1 from usu where trim(usulogin) = l)
on conflict do nothing;
