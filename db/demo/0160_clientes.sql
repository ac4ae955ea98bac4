-- Demo data of the customer register: activities, localities, the payment plans and a few
-- dozen customers over several localities (the municipalities come from the geography demo).
insert into ra (racod, rades) values
    (1, 'MERCEARIA'),
    (2, 'SUPERMERCADO'),
    (3, 'PADARIA'),
    (4, 'FARMACIA'),
    (5, 'BAR E RESTAURANTE'),
    (6, 'LOJA DE CONVENIENCIA')
on conflict (racod) do nothing;
select setval('seq_ra', 100);

insert into loc (loccod, locdes, locmuncod) values
    (1, 'CENTRO - SAO PAULO', (select muncod from mun where muncodibge = 3550308)),
    (2, 'VILA MARIANA - SAO PAULO', (select muncod from mun where muncodibge = 3550308)),
    (3, 'CAMPINAS CENTRO', (select muncod from mun where muncodibge = 3509502)),
    (4, 'RIBEIRAO PRETO', (select muncod from mun where muncodibge = 3543402)),
    (5, 'RIO DE JANEIRO - ZONA SUL', (select muncod from mun where muncodibge = 3304557)),
    (6, 'BELO HORIZONTE', (select muncod from mun where muncodibge = 3106200)),
    (7, 'CURITIBA', (select muncod from mun where muncodibge = 4106902)),
    (8, 'GOIANIA', (select muncod from mun where muncodibge = 5208707))
on conflict (loccod) do nothing;
select setval('seq_loc', 100);

insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio)
select 1, 'A VISTA', '0', 0, 0 where not exists (select 1 from plpg where plpgcod = 1);
insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio)
select 2, '28 DIAS', '28', 1, 28 where not exists (select 1 from plpg where plpgcod = 2);
select setval('plpg_plpgcod_seq', greatest(2, (select max(plpgcod) from plpg)));

-- each customer: its party (code from seq_par) and its customer row, its own head office
do $$
declare
    c record;
    v_cod integer;
    v_mun integer;
begin
    for c in select * from (values
        ('MERCADO BOA VISTA', 'MERCADO BOA VISTA', '10203000000142', 'ISENTO', 'RUA DAS FLORES', '10', 'CENTRO', 3550308, '01001000', '11', '30000000', 1, 1, 0.00, 'S', 'N', 'A', 1),
        ('SUPERMERCADO PRIMAVERA', 'SUPERMERCADO PRIMAVERA', '10203037000170', 'ISENTO', 'AVENIDA BRASIL', '17', 'JARDIM AMERICA', 3550308, '04101000', '13', '30010037', 2, 2, 500.00, 'N', 'N', 'A', 2),
        ('PADARIA PAO DOURADO', 'PADARIA PAO DOURADO', '10203074000189', 'ISENTO', 'RUA SAO BENTO', '24', 'VILA NOVA', 3509502, '13010000', '15', '30020074', 3, 3, 1000.00, 'N', 'N', 'A', 3),
        ('DROGARIA SAUDE TOTAL', 'DROGARIA SAUDE TOTAL', '10203111000159', 'ISENTO', 'RUA XV DE NOVEMBRO', '31', 'BELA VISTA', 3543402, '14010000', '17', '30030111', 4, 4, 1500.00, 'S', 'N', 'A', 4),
        ('BAR DO ZECA', 'BAR DO ZECA', '10203148000187', 'ISENTO', 'AVENIDA PAULISTA', '38', 'SAO JOSE', 3304557, '22010000', '19', '30040148', 5, 5, 2500.00, 'N', 'S', 'A', 1),
        ('EMPORIO SAO JOSE', 'EMPORIO SAO JOSE', '10203185000195', 'ISENTO', 'RUA DA CONSOLACAO', '45', 'BOA VISTA', 3106200, '30110000', '21', '30050185', 6, 6, 5000.00, 'N', 'N', 'A', 2),
        ('MINIMERCADO ESTRELA', 'MINIMERCADO ESTRELA', '10203222000165', 'ISENTO', 'RUA DOS ANDRADAS', '52', 'CENTRO', 4106902, '80010000', '23', '30060222', 7, 1, 0.00, 'S', 'N', 'A', 3),
        ('ATACADAO DO BAIRRO', 'ATACADAO DO BAIRRO', '10203259000193', 'ISENTO', 'AVENIDA GETULIO VARGAS', '59', 'JARDIM AMERICA', 5208707, '74003000', '25', '30070259', 8, 2, 500.00, 'N', 'N', 'A', 4),
        ('CONVENIENCIA 24 HORAS', 'CONVENIENCIA 24 HORAS', '10203296000100', 'ISENTO', 'RUA DAS FLORES', '66', 'VILA NOVA', 3550308, '01001000', '11', '30080296', 1, 3, 1000.00, 'N', 'N', 'A', 1),
        ('RESTAURANTE SABOR CASEIRO', 'RESTAURANTE SABOR CASEIRO', '10203333000171', 'ISENTO', 'AVENIDA BRASIL', '73', 'BELA VISTA', 3550308, '04101000', '13', '30090333', 2, 4, 1500.00, 'S', 'N', 'A', 2),
        ('MERCEARIA DONA MARIA', 'MERCEARIA DONA MARIA', '10203370000180', 'ISENTO', 'RUA SAO BENTO', '80', 'SAO JOSE', 3509502, '13010000', '15', '30100370', 3, 5, 2500.00, 'N', 'N', 'A', 3),
        ('PANIFICADORA TRIGO BOM', 'PANIFICADORA TRIGO BOM', '10203407000170', 'ISENTO', 'RUA XV DE NOVEMBRO', '87', 'BOA VISTA', 3543402, '14010000', '17', '30110407', 4, 6, 5000.00, 'N', 'N', 'A', 4),
        ('SUPERMERCADO FAMILIA', 'SUPERMERCADO FAMILIA', '10203444000188', 'ISENTO', 'AVENIDA PAULISTA', '94', 'CENTRO', 3304557, '22010000', '19', '30120444', 5, 1, 0.00, 'S', 'N', 'A', 1),
        ('FARMACIA POPULAR DO POVO', 'FARMACIA POPULAR DO POVO', '10203481000196', 'ISENTO', 'RUA DA CONSOLACAO', '101', 'JARDIM AMERICA', 3106200, '30110000', '21', '30130481', 6, 2, 500.00, 'N', 'S', 'A', 2),
        ('LANCHONETE BOM GOSTO', 'LANCHONETE BOM GOSTO', '10203518000186', 'ISENTO', 'RUA DOS ANDRADAS', '108', 'VILA NOVA', 4106902, '80010000', '23', '30140518', 7, 3, 1000.00, 'N', 'N', 'A', 3),
        ('QUITANDA DO JOAO', 'QUITANDA DO JOAO', '10203555000194', 'ISENTO', 'AVENIDA GETULIO VARGAS', '115', 'BELA VISTA', 5208707, '74003000', '25', '30150555', 8, 4, 1500.00, 'S', 'N', 'A', 4),
        ('MERCADO CENTRAL', 'MERCADO CENTRAL', '10203592000100', 'ISENTO', 'RUA DAS FLORES', '122', 'SAO JOSE', 3550308, '01001000', '11', '30160592', 1, 5, 2500.00, 'N', 'N', 'I', 1),
        ('EMPORIO GOURMET', 'EMPORIO GOURMET', '10203629000192', 'ISENTO', 'AVENIDA BRASIL', '129', 'BOA VISTA', 3550308, '04101000', '13', '30170629', 2, 6, 5000.00, 'N', 'N', 'A', 2),
        ('ARMAZEM SANTA RITA', 'ARMAZEM SANTA RITA', '10203666000109', 'ISENTO', 'RUA SAO BENTO', '136', 'CENTRO', 3509502, '13010000', '15', '30180666', 3, 1, 0.00, 'S', 'N', 'A', 3),
        ('DROGARIA VIDA', 'DROGARIA VIDA', '10203703000170', 'ISENTO', 'RUA XV DE NOVEMBRO', '143', 'JARDIM AMERICA', 3543402, '14010000', '17', '30190703', 4, 2, 500.00, 'N', 'N', 'A', 4),
        ('CASA DE CARNES BOI GORDO', 'CASA DE CARNES BOI GORDO', '10203740000189', 'ISENTO', 'AVENIDA PAULISTA', '150', 'VILA NOVA', 3304557, '22010000', '19', '30200740', 5, 3, 1000.00, 'N', 'N', 'A', 1),
        ('HORTIFRUTI VERDE VIDA', 'HORTIFRUTI VERDE VIDA', '10203777000107', 'ISENTO', 'RUA DA CONSOLACAO', '157', 'BELA VISTA', 3106200, '30110000', '21', '30210777', 6, 4, 1500.00, 'S', 'N', 'A', 2),
        ('SUPERMERCADO ECONOMICO', 'SUPERMERCADO ECONOMICO', '10203814000187', 'ISENTO', 'RUA DOS ANDRADAS', '164', 'SAO JOSE', 4106902, '80010000', '23', '30220814', 7, 5, 2500.00, 'N', 'S', 'A', 3),
        ('PADARIA NOVA ERA', 'PADARIA NOVA ERA', '10203851000195', 'ISENTO', 'AVENIDA GETULIO VARGAS', '171', 'BOA VISTA', 5208707, '74003000', '25', '30230851', 8, 6, 5000.00, 'N', 'N', 'A', 4),
        ('MERCADINHO DA ESQUINA', 'MERCADINHO DA ESQUINA', '10203888000113', 'ISENTO', 'RUA DAS FLORES', '178', 'CENTRO', 3550308, '01001000', '11', '30240888', 1, 1, 0.00, 'S', 'N', 'A', 1),
        ('DISTRIBUIDORA SOL NASCENTE', 'DISTRIBUIDORA SOL NASCENTE', '10203925000193', 'ISENTO', 'AVENIDA BRASIL', '185', 'JARDIM AMERICA', 3550308, '04101000', '13', '30250925', 2, 2, 500.00, 'N', 'N', 'A', 2),
        ('MERCADO BOM PRECO', 'MERCADO BOM PRECO', '10203962000100', 'ISENTO', 'RUA SAO BENTO', '192', 'VILA NOVA', 3509502, '13010000', '15', '30260962', 3, 3, 1000.00, 'N', 'N', 'A', 3),
        ('BAR E CHOPERIA AMIGOS', 'BAR E CHOPERIA AMIGOS', '10203999000120', 'ISENTO', 'RUA XV DE NOVEMBRO', '199', 'BELA VISTA', 3543402, '14010000', '17', '30270999', 4, 4, 1500.00, 'S', 'N', 'A', 4),
        ('MERCEARIA SAO JORGE', 'MERCEARIA SAO JORGE', '10204036000140', 'ISENTO', 'AVENIDA PAULISTA', '206', 'SAO JOSE', 3304557, '22010000', '19', '30281036', 5, 5, 2500.00, 'N', 'N', 'A', 1),
        ('FARMACIA BEM ESTAR', 'FARMACIA BEM ESTAR', '10204073000159', 'ISENTO', 'RUA DA CONSOLACAO', '213', 'BOA VISTA', 3106200, '30110000', '21', '30291073', 6, 6, 5000.00, 'N', 'N', 'A', 2),
        ('SUPERMERCADO UNIAO', 'SUPERMERCADO UNIAO', '10204110000129', 'ISENTO', 'RUA DOS ANDRADAS', '220', 'CENTRO', 4106902, '80010000', '23', '30301110', 7, 1, 0.00, 'S', 'N', 'A', 3),
        ('PADARIA DELICIA', 'PADARIA DELICIA', '10204147000157', 'ISENTO', 'AVENIDA GETULIO VARGAS', '227', 'JARDIM AMERICA', 5208707, '74003000', '25', '30311147', 8, 2, 500.00, 'N', 'S', 'A', 4),
        ('EMPORIO DO NORTE', 'EMPORIO DO NORTE', '10204184000165', 'ISENTO', 'RUA DAS FLORES', '234', 'VILA NOVA', 3550308, '01001000', '11', '30321184', 1, 3, 1000.00, 'N', 'N', 'A', 1),
        ('MERCADO PONTO CERTO', 'MERCADO PONTO CERTO', '10204221000135', 'ISENTO', 'AVENIDA BRASIL', '241', 'BELA VISTA', 3550308, '04101000', '13', '30331221', 2, 4, 1500.00, 'S', 'N', 'I', 2),
        ('LOJA DE CONVENIENCIA RAPIDA', 'LOJA DE CONVENIENCIA RAPIDA', '10204258000163', 'ISENTO', 'RUA SAO BENTO', '248', 'SAO JOSE', 3509502, '13010000', '15', '30341258', 3, 5, 2500.00, 'N', 'N', 'A', 3),
        ('ARMAZEM DO SUL', 'ARMAZEM DO SUL', '10204295000171', 'ISENTO', 'RUA XV DE NOVEMBRO', '255', 'BOA VISTA', 3543402, '14010000', '17', '30351295', 4, 6, 5000.00, 'N', 'N', 'A', 4),
        ('JOSE CARLOS PEREIRA', 'JOSE CARLOS PEREIRA', '12348646811', 'ISENTO', 'AVENIDA PAULISTA', '262', 'CENTRO', 3304557, '22010000', '19', '30361332', 5, 1, 0.00, 'N', 'N', 'A', 1),
        ('MARIA APARECIDA SANTOS', 'MARIA APARECIDA SANTOS', '12348748142', 'ISENTO', 'RUA DA CONSOLACAO', '269', 'JARDIM AMERICA', 3106200, '30110000', '21', '30371369', 6, 2, 500.00, 'N', 'N', 'A', 2),
        ('ANTONIO FERREIRA LIMA', 'ANTONIO FERREIRA LIMA', '12348849410', 'ISENTO', 'RUA DOS ANDRADAS', '276', 'VILA NOVA', 4106902, '80010000', '23', '30381406', 7, 3, 1000.00, 'N', 'N', 'A', 3),
        ('ANA PAULA RODRIGUES', 'ANA PAULA RODRIGUES', '12348950723', 'ISENTO', 'AVENIDA GETULIO VARGAS', '283', 'BELA VISTA', 5208707, '74003000', '25', '30391443', 8, 4, 1500.00, 'N', 'N', 'A', 4)
    ) as t (nome, fantasia, documento, ie, rua, nro, bairro, ibge, cep, ddd, fone, loccod, racod, limite, contrib, bloq, sit, grupo)
    loop
        v_cod := nextval('seq_par');
        select muncod into v_mun from mun where muncodibge = c.ibge;
        insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parnro, parbai, parmuncod, parcep, pardddfone,
                         parfone, parpaiscod, parcontricms, parconsfinal, parsit, pardcad, pardua)
        values (v_cod, c.nome, c.fantasia, c.documento, c.ie, c.rua, c.nro, c.bairro, v_mun, c.cep, c.ddd, c.fone, 1058,
                c.contrib, case when length(c.documento) = 11 then 'S' else 'N' end, c.sit, current_date, current_date);
        insert into cli (cliparcod, clista, cliparcodm, cliruaent, clinroent, clibaient, climuncodent, clicepent, cli_ie_ent,
                         cliruacob, clinrocob, clibaicob, climuncodcob, clicepcob, clicontcob, clicopiaendereco, cliracod, cliloccod,
                         cli_cg_codigo, clicontricms, clibloq, clibloqauto, clibloqd, clibloqobs, clilim, clilimd, clipz,
                         cli_plano_pagamento, clientsab, cli_simplesnacional, cliimprimeparcelasdanfe, cliimprimedatahorasaidadanfe,
                         cli_usa_multa_remessa, cli_fun_cad, cli_dt_cad)
        values (v_cod, 'M', v_cod, c.rua, c.nro, c.bairro, v_mun, c.cep, c.ie,
                c.rua, c.nro, c.bairro, v_mun, c.cep, 'FINANCEIRO', 'T', c.racod, c.loccod,
                (select min(cg_codigo) + c.grupo - 1 from cliente_grupo), c.contrib, c.bloq, 'S', current_date,
                case when c.bloq = 'S' then 'CLIENTE NAO ANALISADO PELO CREDITO' else 'LIBERADO PELO CREDITO' end,
                c.limite, current_date, 28, 1, 'N', 'N', 'S', 'S', 'S', 2, localtimestamp);
    end loop;
end;
$$;
