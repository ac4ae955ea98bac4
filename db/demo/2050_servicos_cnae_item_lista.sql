-- Demo data of the service invoice items: CNAE activities, items of the list of services
-- under them and municipal taxation codes, which the items of a Federal District company
-- choose from their lists.
insert into cnae (cnaecod, cnaedes) values
    ('3314710', 'MANUTENCAO E REPARACAO DE MAQUINAS E EQUIPAMENTOS DE USO GERAL'),
    ('4930202', 'TRANSPORTE RODOVIARIO DE CARGA INTERMUNICIPAL'),
    ('6201501', 'DESENVOLVIMENTO DE PROGRAMAS DE COMPUTADOR SOB ENCOMENDA')
on conflict (cnaecod) do nothing;
insert into itemlistaserv (itemlistaservcod, itemlistaservdes, itemlistaservcnaecod) values
    ('14.01', 'LUBRIFICACAO, LIMPEZA, REVISAO, CARGA E RECARGA, CONSERTO, RESTAURACAO DE MAQUINAS', '3314710'),
    ('16.02', 'OUTROS SERVICOS DE TRANSPORTE DE NATUREZA MUNICIPAL', '4930202'),
    ('1.04', 'ELABORACAO DE PROGRAMAS DE COMPUTADORES', '6201501')
on conflict (itemlistaservcod) do nothing;
insert into tribmun (tribmuncod, tribmundes) values
    ('1401', 'MANUTENCAO DE MAQUINAS'),
    ('1602', 'TRANSPORTE MUNICIPAL'),
    ('0104', 'PROGRAMAS DE COMPUTADOR')
on conflict (tribmuncod) do nothing;
