-- What the classic main menu reads of the stock and tax registers.

-- Stock counts: while a count of a company is open ('AB'), the windows that move its stock
-- stay closed; a partial count ('S') blocks only the passive telesales order.
create sequence if not exists inventario_inv_id_seq;
create table if not exists inventario (
    inv_id         integer primary key default nextval('inventario_inv_id_seq'),
    inv_empparcod  integer not null,
    inv_parcial    char(1) not null default 'N',
    inv_sta        char(2) not null default 'AB'
);
create index if not exists inventario_aberto_ix on inventario (inv_empparcod, inv_parcial) where inv_sta = 'AB';

-- Tax groups, and the state and interstate tax group of each product of a company.
create table if not exists gt (
    gtcod  integer primary key,
    gtdes  varchar(60) not null default ''
);
alter table est
    add column if not exists estgtcode  integer,
    add column if not exists estgtcodi  integer;
