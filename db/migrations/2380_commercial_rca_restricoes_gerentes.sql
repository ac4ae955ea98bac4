-- Representatives' manual debit and credit entries (rcamv); who saved a representative's
-- allowed product and when (rcapro, named columns: every insert names them); the customer
-- column of the sales restrictions (read, never written by the restrictions window); the
-- category managers (gce) keyed by company, manager and category, one manager per company
-- and category.

create sequence if not exists rcamv_rcamvcod_seq;
create table if not exists rcamv (
    rcamvcod            integer primary key,
    rcamvcadusuparcod   integer,
    rcamvcadhorario     timestamp,
    rcamvaltusuparcod   integer,
    rcamvalthorario     timestamp,
    rcamvempparcod      integer not null,
    rcamvrcaparcod      integer not null,
    rcamvpvacao         varchar(254),
    rcamvsta            varchar(5) not null default 'A',
    rcamvdtlanc         date not null,
    rcamvvalor          numeric(15,2) not null check (rcamvvalor > 0),
    rcamvnatureza       char(1) not null default 'D' check (rcamvnatureza in ('C', 'D')),
    rcamvhistorico      text
);
create index if not exists rcamv_rca_ix on rcamv (rcamvrcaparcod, rcamvdtlanc);

alter table rcapro
    add column if not exists rcaprocadusuparcod integer,
    add column if not exists rcaprocadhorario   timestamp,
    add column if not exists rcaprouvessegcod   integer;
create index if not exists rcapro_produto_ix on rcapro (rcaproprocod);

alter table restrvenda
    add column if not exists restrvendacliparcod integer;

alter table gce
    add column if not exists gceempparcod  integer not null default 0,
    add column if not exists gcecatcod     integer not null default 0,
    add column if not exists gceddvcat     integer,
    add column if not exists gcemgprevcat  numeric(9,4);
do $$
begin
    if not exists (select 1 from pg_constraint where conrelid = 'gce'::regclass and contype = 'p') then
        alter table gce add primary key (gceempparcod, gcefunparcod, gcecatcod);
    end if;
end
$$;
create unique index if not exists gce_empresa_categoria_un on gce (gceempparcod, gcecatcod);
