-- The small registers products point to: units, families, brands, groupings, the four
-- classification levels, applications and distributions; basket kits (items, per-company
-- defaults, the basket register). Each table with its key sequence.

create table if not exists unidade (
    uncod  varchar(2) primary key,
    undes  varchar(40) not null
);

create sequence if not exists seq_fam;
create table if not exists fam (
    famcod  integer primary key,
    famdes  varchar(40) not null default ''
);

create sequence if not exists seq_marcas;
select setval('seq_marcas', greatest((select max(marcascod) from marcas), 1), (select max(marcascod) from marcas) is not null);
create unique index if not exists marcas_marcasdes_un on marcas (marcasdes) where marcasdes <> '';

create sequence if not exists seq_agrupamento;
create table if not exists agrupamento (
    agr_id          integer primary key,
    agr_prodes      varchar(254) not null,
    agr_embalagem   varchar(254) not null,
    agr_ref         varchar(254) not null,
    agr_un          varchar(6) not null,
    agr_cod_barras  varchar(254) not null
);

-- Classification: department > section > category > sub-category. A parent in use cannot
-- go, whoever deletes it.
create sequence if not exists seq_depp;
create table if not exists depp (
    deppcod  integer primary key,
    deppdes  varchar(254) not null
);
create sequence if not exists seq_secp;
create table if not exists secp (
    secpcod      integer primary key,
    secpdes      varchar(254) not null,
    secpdeppcod  integer not null references depp (deppcod)
);
create index if not exists secp_depp_ix on secp (secpdeppcod);
create sequence if not exists seq_cat;
create table if not exists cat (
    catcod      integer primary key,
    catsecpcod  integer not null references secp (secpcod),
    catdes      varchar(254) not null
);
create index if not exists cat_secp_ix on cat (catsecpcod);
create sequence if not exists seq_scat;
create table if not exists scat (
    scatcod     integer primary key,
    scatdes     varchar(254) not null,
    scatcatcod  integer not null references cat (catcod)
);
create index if not exists scat_cat_ix on scat (scatcatcod);
-- a supplier's categories name a category too
alter table fcr add column if not exists fcrcatcod integer;
create index if not exists pro_proscatcod_ix on pro (proscatcod);

create sequence if not exists seq_app;
create table if not exists app (
    appcod    integer primary key,
    appdes    varchar(40) not null,
    appcom    char(1),
    appsigla  varchar(2)
);
create index if not exists est_estappcod_ix on est (estappcod);

create sequence if not exists seq_distri;
select setval('seq_distri', greatest((select max(distri_cod) from distri), 1), (select max(distri_cod) from distri) is not null);
alter table distri alter column distri_des type varchar(80);

-- Basket kits: the kit is a product; its items, the company's defaults for a new kit, and
-- the basket register that order items name.
create table if not exists cbi (
    cbicbprocod    integer not null,
    cbiitemprocod  integer not null,
    cbiqtde        numeric(15,4) not null check (cbiqtde > 0),
    primary key (cbicbprocod, cbiitemprocod)
);
create table if not exists confcb (
    confcbempparcod       integer primary key
);
alter table confcb
    add column if not exists confcbprodepcod        integer,
    add column if not exists confcbprosecpcod       integer,
    add column if not exists confcbprocatcod        integer,
    add column if not exists confcbproscatcod       integer,
    add column if not exists confcbpromarcascod     integer,
    add column if not exists confcbproemb           varchar(20),
    add column if not exists confcbproun            varchar(2),
    add column if not exists confcbproembmaster     integer,
    add column if not exists confcbproncm           varchar(10),
    add column if not exists confcbuvedes           varchar(60),
    add column if not exists confcbuveun            varchar(2),
    add column if not exists confcbuvemult          integer,
    add column if not exists confcbuvedivunit       integer,
    add column if not exists confcbestappcod        integer,
    add column if not exists confcbestcecod         integer,
    add column if not exists contcbfpeforparcod     integer,
    add column if not exists contcbestdispven       char(1),
    add column if not exists contcbestdispfv        char(1),
    add column if not exists contcbprecolpcod       integer,
    add column if not exists contcbprecodisp        char(1),
    add column if not exists contcbprecoperccom     numeric(15,4),
    add column if not exists contcbprecomargideal   numeric(15,4),
    add column if not exists contcbprecodesc        numeric(15,4),
    add column if not exists contcbprecoaum         numeric(15,4);
create sequence if not exists cesta_cesta_id_seq;
create table if not exists cesta (
    cesta_id         integer primary key default nextval('cesta_cesta_id_seq'),
    cesta_descricao  varchar(254) not null default ''
);
alter table pvi add column if not exists pvi_cesta_id integer;

-- The last entry's unit values the product window's real cost reads (goods entry writes them).
alter table est
    add column if not exists estvlnfultentr             numeric(15,4) not null default 0,
    add column if not exists estvlipiultentr            numeric(15,4) not null default 0,
    add column if not exists estvlfreteultentr          numeric(15,4) not null default 0,
    add column if not exists estvloutrosultentr         numeric(15,4) not null default 0,
    add column if not exists estvloutrosdespfornultentr numeric(15,4) not null default 0,
    add column if not exists estvldescultentr           numeric(15,4) not null default 0,
    add column if not exists estvlstultentr             numeric(15,4) not null default 0,
    add column if not exists estvlcredicmsultentr       numeric(15,4) not null default 0,
    add column if not exists estvlcredpiscofinsultentr  numeric(15,4) not null default 0;
