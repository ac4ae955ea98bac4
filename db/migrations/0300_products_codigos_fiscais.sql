-- The fiscal code registers: CFOPs, ICMS situation codes (CST), CEST and NCM codes, tax
-- regimes, pricing tax benefits and product tax benefits, and the public code tables the tax
-- windows read (CSOSN, CST IPI, CST PIS/COFINS per regime, CCSA, tax classifications).
-- Codes typed by users are unique in the database, so two workstations cannot both store one.

-- CFOPs: nature, origin and the CFOP a return takes; the description is a long text.
alter table cfop
    add column if not exists cfoporig       char(1) not null default 'E',
    add column if not exists cfop_devolucao integer;
create index if not exists cfop_devolucao_ix on cfop (cfop_devolucao);

-- ICMS situation codes, keyed by the database; the code itself is unique.
create table if not exists cst (
    cstid         serial primary key,
    cstcod        varchar(3) not null,
    cstorigem     varchar(254) not null default '',
    csttributacao varchar(254) not null default ''
);
create unique index if not exists cst_cstcod_un on cst (cstcod);
-- the public table: origin of the goods (first digit) and taxation (last two digits)
insert into cst (cstcod, cstorigem, csttributacao)
select o.cod || t.cod, o.des, t.des
  from (values ('0', 'NACIONAL'),
               ('1', 'ESTRANGEIRA - IMPORTACAO DIRETA'),
               ('2', 'ESTRANGEIRA - ADQUIRIDA NO MERCADO INTERNO'),
               ('3', 'NACIONAL COM CONTEUDO DE IMPORTACAO SUPERIOR A 40% E INFERIOR OU IGUAL A 70%'),
               ('4', 'NACIONAL PRODUZIDA CONFORME PROCESSOS PRODUTIVOS BASICOS'),
               ('5', 'NACIONAL COM CONTEUDO DE IMPORTACAO INFERIOR OU IGUAL A 40%'),
               ('6', 'ESTRANGEIRA - IMPORTACAO DIRETA SEM SIMILAR NACIONAL (CAMEX)'),
               ('7', 'ESTRANGEIRA - MERCADO INTERNO SEM SIMILAR NACIONAL (CAMEX)'),
               ('8', 'NACIONAL COM CONTEUDO DE IMPORTACAO SUPERIOR A 70%')) as o (cod, des)
 cross join (values ('00', 'TRIBUTADA INTEGRALMENTE'),
                    ('10', 'TRIBUTADA E COM COBRANCA DO ICMS POR SUBSTITUICAO TRIBUTARIA'),
                    ('20', 'COM REDUCAO DE BASE DE CALCULO'),
                    ('30', 'ISENTA OU NAO TRIBUTADA E COM COBRANCA DO ICMS POR SUBSTITUICAO TRIBUTARIA'),
                    ('40', 'ISENTA'),
                    ('41', 'NAO TRIBUTADA'),
                    ('50', 'SUSPENSAO'),
                    ('51', 'DIFERIMENTO'),
                    ('60', 'ICMS COBRADO ANTERIORMENTE POR SUBSTITUICAO TRIBUTARIA'),
                    ('70', 'COM REDUCAO DE BASE DE CALCULO E COBRANCA DO ICMS POR SUBSTITUICAO TRIBUTARIA'),
                    ('90', 'OUTRAS')) as t (cod, des)
on conflict (cstcod) do nothing;

-- CEST codes (products refer to them by pro.procest).
create table if not exists cest (
    cestnum  varchar(15) primary key,
    cestitem varchar(10),
    cestdes  text not null default ''
);
alter table pro
    add column if not exists procest varchar(15);
create index if not exists pro_procest_ix on pro (procest);

-- NCM codes (products refer to them by pro.proncm = ncmnum).
create sequence if not exists ncm_codigo_seq;
create table if not exists ncm (
    ncmcod integer primary key,
    ncmnum varchar(10) not null,
    ncmdes varchar(150) not null default ''
);
create unique index if not exists ncm_ncmnum_un on ncm (ncmnum);
create index if not exists pro_proncm_ix on pro (proncm);

-- SPED classification codes of the regimes.
create table if not exists ccsa (
    ccsacod  varchar(2) primary key,
    ccsades  varchar(254) not null default '',
    ccsatipo varchar(10) not null default ''
);
insert into ccsa (ccsacod, ccsades, ccsatipo) values
    ('1', 'ESCRITURACAO DE OPERACOES COM INCIDENCIA EXCLUSIVAMENTE NO REGIME NAO-CUMULATIVO', 'INC'),
    ('2', 'ESCRITURACAO DE OPERACOES COM INCIDENCIA EXCLUSIVAMENTE NO REGIME CUMULATIVO', 'INC'),
    ('3', 'ESCRITURACAO DE OPERACOES COM INCIDENCIA NOS REGIMES NAO-CUMULATIVO E CUMULATIVO', 'INC')
on conflict (ccsacod) do nothing;

-- Tax regimes.
alter table regtrib alter column regtribdes type varchar(80);
alter table regtrib
    add column if not exists regtribccsacod       varchar(2),
    add column if not exists regtribaprovcredicms char(1) not null default 'N';
create sequence if not exists regtrib_regtribcod_seq;
insert into regtrib (regtribcod, regtribdes, regtribtipo, regtribccsacod, regtribaprovcredicms) values
    (1, 'SIMPLES NACIONAL', 'SN', null, 'N'),
    (2, 'LUCRO PRESUMIDO', 'LP', '2', 'S'),
    (3, 'LUCRO REAL', 'LR', '1', 'S')
on conflict (regtribcod) do nothing;
select setval('regtrib_regtribcod_seq', greatest((select max(regtribcod) from regtrib), 1));
create index if not exists emp_empregtribcod_ix on emp (empregtribcod);

-- PIS/COFINS situations per regime.
alter table cstpiscofins
    add column if not exists cstpiscofins_aliq_pis          numeric(15,4) not null default 0,
    add column if not exists cstpiscofins_aliq_cofins       numeric(15,4) not null default 0,
    add column if not exists cstpiscofins_cstcompra         varchar(3),
    add column if not exists cstpiscofins_cstdevol          varchar(3),
    add column if not exists cstpiscofins_aliq_obrigatoria  char(1) not null default 'N',
    add column if not exists cstpiscofins_aliq_editavel     char(1) not null default 'S';
insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_descricao, cstpiscofins_nat,
                          cstpiscofins_aliq_pis, cstpiscofins_aliq_cofins, cstpiscofins_cstcompra, cstpiscofins_cstdevol,
                          cstpiscofins_aliq_obrigatoria, cstpiscofins_aliq_editavel)
select r.cod, c.cod, c.des, c.nat,
       case when c.aliquota = 'S' then case r.cod when 3 then 1.65 when 2 then 0.65 else 0 end else 0 end,
       case when c.aliquota = 'S' then case r.cod when 3 then 7.60 when 2 then 3.00 else 0 end else 0 end,
       c.compra, c.devol, c.aliquota, 'S'
  from (values (1), (2), (3)) as r (cod)
 cross join (values ('01', 'OPERACAO TRIBUTAVEL COM ALIQUOTA BASICA', 'S', 'S', '50', '50'),
                    ('02', 'OPERACAO TRIBUTAVEL COM ALIQUOTA DIFERENCIADA', 'S', 'S', '50', '50'),
                    ('04', 'OPERACAO TRIBUTAVEL MONOFASICA - REVENDA A ALIQUOTA ZERO', 'S', 'N', '70', '70'),
                    ('05', 'OPERACAO TRIBUTAVEL POR SUBSTITUICAO TRIBUTARIA', 'S', 'N', '75', '75'),
                    ('06', 'OPERACAO TRIBUTAVEL A ALIQUOTA ZERO', 'S', 'N', '73', '73'),
                    ('07', 'OPERACAO ISENTA DA CONTRIBUICAO', 'S', 'N', '71', '71'),
                    ('08', 'OPERACAO SEM INCIDENCIA DA CONTRIBUICAO', 'S', 'N', '74', '74'),
                    ('09', 'OPERACAO COM SUSPENSAO DA CONTRIBUICAO', 'S', 'N', '72', '72'),
                    ('49', 'OUTRAS OPERACOES DE SAIDA', 'S', 'N', '98', '98'),
                    ('50', 'OPERACAO COM DIREITO A CREDITO - RECEITA TRIBUTADA NO MERCADO INTERNO', 'E', 'S', '50', '50'),
                    ('70', 'OPERACAO DE AQUISICAO SEM DIREITO A CREDITO', 'E', 'N', '70', '70'),
                    ('71', 'OPERACAO DE AQUISICAO COM ISENCAO', 'E', 'N', '71', '71'),
                    ('72', 'OPERACAO DE AQUISICAO COM SUSPENSAO', 'E', 'N', '72', '72'),
                    ('73', 'OPERACAO DE AQUISICAO A ALIQUOTA ZERO', 'E', 'N', '73', '73'),
                    ('74', 'OPERACAO DE AQUISICAO SEM INCIDENCIA DA CONTRIBUICAO', 'E', 'N', '74', '74'),
                    ('75', 'OPERACAO DE AQUISICAO POR SUBSTITUICAO TRIBUTARIA', 'E', 'N', '75', '75'),
                    ('98', 'OUTRAS OPERACOES DE ENTRADA', 'E', 'N', '98', '98'),
                    ('99', 'OUTRAS OPERACOES', 'A', 'N', '99', '99')) as c (cod, des, nat, aliquota, compra, devol)
on conflict do nothing;

-- IPI situations: the situation of a return.
alter table cst_ipi
    add column if not exists cst_ipi_devol varchar(2);
update cst_ipi set cst_ipi_devol = case cst_ipicod when '50' then '00' when '51' then '01' when '52' then '02'
                                                   when '53' then '03' when '54' then '04' when '55' then '05'
                                                   else '99' end
 where cst_ipi_devol is null;

-- Simples Nacional situations.
create table if not exists csosn (
    csosncod integer primary key,
    csosndes varchar(254) not null default ''
);
insert into csosn (csosncod, csosndes) values
    (101, 'TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO'),
    (102, 'TRIBUTADA PELO SIMPLES NACIONAL SEM PERMISSAO DE CREDITO'),
    (103, 'ISENCAO DO ICMS NO SIMPLES NACIONAL PARA FAIXA DE RECEITA BRUTA'),
    (201, 'TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO E COM COBRANCA DO ICMS POR ST'),
    (202, 'TRIBUTADA PELO SIMPLES NACIONAL SEM PERMISSAO DE CREDITO E COM COBRANCA DO ICMS POR ST'),
    (203, 'ISENCAO DO ICMS NO SIMPLES NACIONAL PARA FAIXA DE RECEITA BRUTA E COM COBRANCA DO ICMS POR ST'),
    (300, 'IMUNE'),
    (400, 'NAO TRIBUTADA PELO SIMPLES NACIONAL'),
    (500, 'ICMS COBRADO ANTERIORMENTE POR ST OU POR ANTECIPACAO'),
    (900, 'OUTROS')
on conflict (csosncod) do nothing;

-- Tax classifications of the IBS/CBS reform.
create table if not exists classtrib (
    classtribcod    varchar(6) primary key,
    classtribcstcod varchar(3) not null default '',
    classtribdes    varchar(254) not null default ''
);
insert into classtrib (classtribcod, classtribcstcod, classtribdes) values
    ('000001', '000', 'SITUACOES TRIBUTADAS INTEGRALMENTE PELO IBS E CBS'),
    ('200003', '200', 'VENDAS DE PRODUTOS DESTINADOS A ALIMENTACAO HUMANA COM REDUCAO DE ALIQUOTA'),
    ('410999', '410', 'OPERACOES NAO ONEROSAS SEM PREVISAO DE TRIBUTACAO')
on conflict (classtribcod) do nothing;

-- Pricing tax benefits given to customers.
alter table benef alter column benefdes type varchar(254);
create sequence if not exists benef_benefcod_seq;
select setval('benef_benefcod_seq', greatest((select max(benefcod) from benef), 1));
create index if not exists cli_clibenefcod_ix on cli (clibenefcod);

-- Product tax benefits (the NF-e benefit codes), keyed by the database.
create table if not exists beneficios (
    ben_id     serial primary key,
    ben_des    varchar(80) not null default '',
    ben_cbenef varchar(10),
    ben_dtini  date,
    ben_dtfim  date,
    ben_obs    varchar(254)
);
create index if not exists cli_clibeneficio_ix on cli (clibeneficio);

-- Taxation by benefit (its register extends it): what the benefit delete looks up.
create table if not exists tribbenef (
    tribbenefbenefcod integer not null
);
create index if not exists tribbenef_benef_ix on tribbenef (tribbenefbenefcod);
