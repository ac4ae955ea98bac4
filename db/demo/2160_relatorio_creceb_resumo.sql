-- Demo data: the receivables summary report window under "Relatórios".
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
values (2160, 'Contas a Receber Resumo', 800, '2160', 'formrelcrecebresumo', 'S', 'N')
on conflict do nothing;
