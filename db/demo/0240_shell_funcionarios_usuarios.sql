-- Demo data: the employees behind the demo users, with a function and a section.
insert into depe (depecod, depedes) values (1, 'ADMINISTRACAO') on conflict do nothing;
insert into sece (secedepecod, sececod, secedes) values (1, 1, 'INFORMATICA'), (1, 2, 'VENDAS') on conflict do nothing;
insert into func (funccod, funcdes, funcsigla) values (1, 'ADMINISTRADOR DE SISTEMAS', 'AS'), (2, 'VENDEDOR INTERNO', 'VI')
    on conflict do nothing;
select setval('seq_depe', greatest((select max(depecod) from depe), 1));
select setval('seq_func', greatest((select max(funccod) from func), 1));
insert into fun (funparcod, funfunccod, funsecedepecod, funsececod) values (2, 1, 1, 1), (3, 2, 1, 2)
    on conflict (funparcod) do nothing;
