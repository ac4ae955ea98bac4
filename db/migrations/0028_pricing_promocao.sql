-- Promotions: general ("G") or per product ("P"), narrowed by company, customer,
-- representative and payment plan; the promotion join of product queries reads them.
create sequence if not exists promocao_promcod_seq;
create table if not exists promocao (
    promcod        integer primary key default nextval('promocao_promcod_seq')
);
alter table promocao
    add column if not exists promdes        varchar(100) not null default '',
    add column if not exists promsta        varchar(10) not null default 'A',
    add column if not exists promusuparcod  integer,
    add column if not exists promhorario    timestamp,
    add column if not exists promdtini      date not null default current_date,
    add column if not exists promdtfim      date not null default current_date,
    add column if not exists promtipo       char(1) not null default 'P',
    add column if not exists promtipovalor  char(1) not null default 'P',
    add column if not exists promvalor      numeric(15,4) not null default 0,
    add column if not exists promempparcod  integer,
    add column if not exists promcliparcod  integer,
    add column if not exists promrcaparcod  integer,
    add column if not exists promplpgcod    integer;

create table if not exists promocaoi (
    promipromcod  integer not null references promocao (promcod) on delete cascade,
    promiprocod   integer not null,
    primary key (promipromcod, promiprocod)
);
alter table promocaoi
    add column if not exists promiuvecod      integer,
    add column if not exists promivalor       numeric(15,4) not null default 0,
    add column if not exists promivalortab    numeric(15,4) not null default 0,
    add column if not exists promivalorfinal  numeric(15,4) not null default 0;
