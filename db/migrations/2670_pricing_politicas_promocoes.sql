-- Quantity-discount policies, promotions, gift campaigns and customers' special plans, as
-- their register windows keep them.

-- Quantity-discount policies: the register's columns, its sequence, a tier identified by its
-- whole range, and the order items' reference indexed for the in-use probe.
alter table descqtde
    add column if not exists dqdescricao     varchar(254),
    add column if not exists dqcadusuparcod  integer,
    add column if not exists dqcadhorario    timestamp,
    add column if not exists dqaltusuparcod  integer,
    add column if not exists dqalthorario    timestamp,
    add column if not exists dqacao          text,
    add column if not exists dqfv            char(1) not null default 'S',
    add column if not exists dqtipo          char(1) not null default 'A';
update descqtde set dqdescricao = dqdes where dqdescricao is null;
create sequence if not exists descqtde_dqcod_seq;
select setval('descqtde_dqcod_seq', greatest(coalesce((select max(dqcod) from descqtde), 0), 1),
              (select max(dqcod) from descqtde) is not null);
alter table descqtde alter column dqcod set default nextval('descqtde_dqcod_seq');
alter table descqtdei drop constraint if exists descqtdei_pkey;
alter table descqtdei add primary key (dqidqcod, dqiqtde, dqiqtate);
-- (code, order): the probe's first order comes in index order, so even a kept plan walks it
create index if not exists pvi_descqtde_ix on pvi (pvidescqtdecod, pvipvcod) where pvidescqtdecod > 0;

-- Promotions: every condition of the register and the columns other windows fill.
alter table promocao
    add column if not exists promlivrocod                 integer,
    add column if not exists promloccod                   integer,
    add column if not exists promsupparcod                integer,
    add column if not exists promracod                    integer,
    add column if not exists promgrupoclicod              integer,
    add column if not exists promdeppcod                  integer,
    add column if not exists promsecpcod                  integer,
    add column if not exists promcatcod                   integer,
    add column if not exists promscatcod                  integer,
    add column if not exists promplpgcondicao             char(1),
    add column if not exists promprocod                   integer,
    add column if not exists prompvcod                    integer,
    add column if not exists promautorizdescespusuparcod  integer,
    add column if not exists promautorizdescesphorario    timestamp;
create index if not exists pvi_promocao_ix on pvi (pvipromcod, pvipvcod) where pvipromcod > 0;

-- Gift campaigns: required and bonus products. The product searches of orders, counter,
-- baskets and proposals read them through brinde/brindei, now views over the campaigns.
create sequence if not exists seq_promo;
create table if not exists promo (
    promo_id         integer primary key default nextval('seq_promo'),
    promo_des        varchar(254) not null default '',
    promo_dini       date,
    promo_dfim       date,
    promo_dcad       date,
    promo_funparcod  integer,
    promo_qtdev      numeric(15,4) not null default 0,
    promo_qtdeb      numeric(15,4) not null default 0
);
create table if not exists promoi (
    promoi_promo_id  integer not null references promo (promo_id) on delete cascade,
    promoi_procod    integer not null,
    promoi_qtde      numeric(15,4) not null default 0,   -- kept for the older gift rows
    primary key (promoi_promo_id, promoi_procod)
);
create index if not exists promoi_procod_ix on promoi (promoi_procod);
create table if not exists promob (
    promob_promo_id  integer not null references promo (promo_id) on delete cascade,
    promob_procod    integer not null,
    primary key (promob_promo_id, promob_procod)
);

do $$
begin
    if exists (select 1 from pg_class where relname = 'brindei' and relkind = 'r') then
        insert into promo (promo_id, promo_des, promo_dini, promo_dfim)
        select brindecod, coalesce(brindedes, ''), brindedtini, brindedtfim from brinde on conflict do nothing;
        insert into promoi (promoi_promo_id, promoi_procod, promoi_qtde)
        select brindeibrindecod, brindeiprocod, brindeiqtde from brindei
         where exists (select 1 from promo where promo_id = brindeibrindecod) on conflict do nothing;
        drop table brindei;
    end if;
    if exists (select 1 from pg_class where relname = 'brinde' and relkind = 'r') then
        drop table brinde;
    end if;
end $$;
select setval('seq_promo', greatest(coalesce((select max(promo_id) from promo), 0), 1),
              (select max(promo_id) from promo) is not null);

create or replace view brinde as
    select promo_id as brindecod, promo_des as brindedes, promo_dini as brindedtini, promo_dfim as brindedtfim
      from promo;
alter view brinde alter column brindecod set default nextval('seq_promo');
alter view brinde alter column brindedes set default '';
create or replace view brindei as
    select promoi_promo_id as brindeibrindecod, promoi_procod as brindeiprocod, promoi_qtde as brindeiqtde
      from promoi;
alter view brindei alter column brindeiqtde set default 0;

-- Customers' special plans: the financial percentage.
alter table clipp
    add column if not exists clipppercfin  numeric(9,4) not null default 0;
