-- Demo data: one company and its users. Logins and passwords:
--   zorvane / zorvane   (built-in all-rights login)
--   demo    / demo
insert into par (parcod, pardes, parfan, parcnpjcpf, parierg) values
    (1, 'ZORVANE DISTRIBUIDORA DEMONSTRACAO LTDA', 'ZORVANE DEMO', '11.222.333/0001-81', 'ISENTO'),
    (2, 'ADMINISTRADOR DO SISTEMA', 'ADMINISTRADOR', '', ''),
    (3, 'USUARIO DEMONSTRACAO', 'DEMO', '', '');
select setval('seq_par', 100);
insert into emp (empparcod, empsta) values (1, 'M');
insert into conf (confempparcod, confrelease, confdirinst, confmenu) values (1, 13414, '', 1);
insert into usu (usulogin, ususenha, usufunparcod) values
    ('zorvane', crypt('zorvane', gen_salt('bf', 8)), 2),
    ('demo', crypt('demo', gen_salt('bf', 8)), 3);
insert into usuemp (usuempfunparcod, usuempempparcod) values (2, 1), (3, 1);
