-- Demo data of the geography, customer-group and freight-zone registers.
insert into pais (paiscod, paisdes, paiscodibge, paispop, paismoe, paiscontcod, paiscodsiscomex) values
    (639, 'ARGENTINA', 639, 45800000, 'PESO ARGENTINO', 1, 63),
    (5860, 'PARAGUAI', 5860, 6800000, 'GUARANI', 1, 586),
    (8451, 'URUGUAI', 8451, 3400000, 'PESO URUGUAIO', 1, 845),
    (1589, 'CHILE', 1589, 19600000, 'PESO CHILENO', 1, 158),
    (2496, 'ESTADOS UNIDOS', 2496, 333000000, 'DOLAR', 2, 249),
    (6076, 'PORTUGAL', 6076, 10300000, 'EURO', 4, 607),
    (1600, 'CHINA', 1600, 1412000000, 'YUAN', 6, 160)
on conflict (paiscod) do nothing;
update pais set paispop = 203000000 where paiscod = 1058 and paispop is null;

-- goods that leave the country are invoiced to this state
insert into uf (ufsigla, ufcodibge, ufdes, ufie, ufmen) values
    ('EX', 99, 'EXTERIOR', 'ISENTO', 'OPERACAO COM O EXTERIOR')
on conflict (ufsigla) do nothing;
update uf set ufmen = 'ICMS RECOLHIDO POR SUBSTITUICAO TRIBUTARIA CONFORME CONVENIO' where ufsigla = 'SP' and ufmen is null;

insert into mun (muncod, mundes, munufsigla, muncodibge) values
    (nextval('seq_mun'), 'SAO PAULO', 'SP', 3550308),
    (nextval('seq_mun'), 'CAMPINAS', 'SP', 3509502),
    (nextval('seq_mun'), 'RIBEIRAO PRETO', 'SP', 3543402),
    (nextval('seq_mun'), 'RIO DE JANEIRO', 'RJ', 3304557),
    (nextval('seq_mun'), 'BELO HORIZONTE', 'MG', 3106200),
    (nextval('seq_mun'), 'CURITIBA', 'PR', 4106902),
    (nextval('seq_mun'), 'PORTO ALEGRE', 'RS', 4314902),
    (nextval('seq_mun'), 'GOIANIA', 'GO', 5208707),
    (nextval('seq_mun'), 'BRASILIA', 'DF', 5300108),
    (nextval('seq_mun'), 'SALVADOR', 'BA', 2927408),
    (nextval('seq_mun'), 'RECIFE', 'PE', 2611606),
    (nextval('seq_mun'), 'FORTALEZA', 'CE', 2304400)
on conflict do nothing;

insert into cliente_grupo (cg_codigo, cg_descricao, cg_sigla) values
    (nextval('seq_cliente_grupo'), 'VAREJO', 'VAR'),
    (nextval('seq_cliente_grupo'), 'ATACADO', 'ATA'),
    (nextval('seq_cliente_grupo'), 'SUPERMERCADOS', 'SUP'),
    (nextval('seq_cliente_grupo'), 'FARMACIAS E DROGARIAS', 'FAR');

insert into zona (zonacod, zonades) values
    (nextval('seq_zona'), 'CAPITAL'),
    (nextval('seq_zona'), 'INTERIOR'),
    (nextval('seq_zona'), 'LITORAL');

update par set parmuncod = (select muncod from mun where mundes = 'SAO PAULO' and munufsigla = 'SP'), parpaiscod = 1058
where parcod = 1;
