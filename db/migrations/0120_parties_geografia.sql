-- Geography registers: continents, state regions, countries, states and municipalities.
-- Brazil and its states come with the database; countries are keyed by their central-bank
-- code (Brazil 1058, the code the party rows and the electronic invoices use).
create table if not exists cont (
    contcod integer primary key,
    contdes varchar(40) not null default ''
);
insert into cont (contcod, contdes) values
    (1, 'AMERICA DO SUL'), (2, 'AMERICA DO NORTE'), (3, 'AMERICA CENTRAL E CARIBE'), (4, 'EUROPA'),
    (5, 'AFRICA'), (6, 'ASIA'), (7, 'OCEANIA'), (8, 'ANTARTIDA')
on conflict (contcod) do nothing;

create table if not exists tufreg (
    tufregcod integer primary key,
    tufregdes varchar(40) not null default ''
);
insert into tufreg (tufregcod, tufregdes) values
    (1, 'NORTE'), (2, 'NORDESTE'), (3, 'SUDESTE'), (4, 'SUL'), (5, 'CENTRO-OESTE')
on conflict (tufregcod) do nothing;

-- new countries are numbered above the central-bank codes
create sequence if not exists seq_pais start 10000;
create table if not exists pais (
    paiscod integer primary key
);
alter table pais
    add column if not exists paisdes         varchar(40) not null default '',
    add column if not exists paiscodibge     integer,
    add column if not exists paispop         bigint,
    add column if not exists paismoe         varchar(20),
    add column if not exists paiscontcod     integer references cont (contcod),
    add column if not exists paiscodsiscomex integer;
insert into pais (paiscod, paisdes, paiscodibge, paismoe, paiscontcod, paiscodsiscomex)
values (1058, 'BRASIL', 1058, 'REAL', 1, 105)
on conflict (paiscod) do nothing;

create table if not exists uf (
    ufsigla varchar(2) primary key
);
alter table uf
    add column if not exists ufcodibge   integer,
    add column if not exists ufdes       varchar(40) not null default '',
    add column if not exists ufie        text,
    add column if not exists ufconv      text,
    add column if not exists ufpaiscod   integer references pais (paiscod),
    add column if not exists uftufregcod integer references tufreg (tufregcod),
    add column if not exists ufmen       text;
insert into uf (ufsigla, ufcodibge, ufdes, ufpaiscod, uftufregcod) values
    ('RO', 11, 'RONDONIA', 1058, 1), ('AC', 12, 'ACRE', 1058, 1), ('AM', 13, 'AMAZONAS', 1058, 1),
    ('RR', 14, 'RORAIMA', 1058, 1), ('PA', 15, 'PARA', 1058, 1), ('AP', 16, 'AMAPA', 1058, 1),
    ('TO', 17, 'TOCANTINS', 1058, 1),
    ('MA', 21, 'MARANHAO', 1058, 2), ('PI', 22, 'PIAUI', 1058, 2), ('CE', 23, 'CEARA', 1058, 2),
    ('RN', 24, 'RIO GRANDE DO NORTE', 1058, 2), ('PB', 25, 'PARAIBA', 1058, 2), ('PE', 26, 'PERNAMBUCO', 1058, 2),
    ('AL', 27, 'ALAGOAS', 1058, 2), ('SE', 28, 'SERGIPE', 1058, 2), ('BA', 29, 'BAHIA', 1058, 2),
    ('MG', 31, 'MINAS GERAIS', 1058, 3), ('ES', 32, 'ESPIRITO SANTO', 1058, 3), ('RJ', 33, 'RIO DE JANEIRO', 1058, 3),
    ('SP', 35, 'SAO PAULO', 1058, 3),
    ('PR', 41, 'PARANA', 1058, 4), ('SC', 42, 'SANTA CATARINA', 1058, 4), ('RS', 43, 'RIO GRANDE DO SUL', 1058, 4),
    ('MS', 50, 'MATO GROSSO DO SUL', 1058, 5), ('MT', 51, 'MATO GROSSO', 1058, 5), ('GO', 52, 'GOIAS', 1058, 5),
    ('DF', 53, 'DISTRITO FEDERAL', 1058, 5)
on conflict (ufsigla) do nothing;

create sequence if not exists seq_mun;
create table if not exists mun (
    muncod integer primary key
);
alter table mun
    add column if not exists mundes     varchar(40) not null default '',
    add column if not exists munufsigla char(2) not null default '',
    add column if not exists muncodibge integer;
-- one municipality of a name per state, also when two workstations save it at once
create unique index if not exists mun_ufsigla_mundes_un on mun (munufsigla, mundes);
