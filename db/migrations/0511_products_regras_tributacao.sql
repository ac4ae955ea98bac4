-- Tax rules: a group per NCM, per product, per product and benefit, for a regime and a pair
-- of states (the company's state, the price book's state); the operations of a transfer
-- between two companies.
alter table trib
    add column if not exists tribregtribcod integer,
    add column if not exists tribuforig     char(2),
    add column if not exists tribufdest     char(2),
    add column if not exists tribncm        varchar(10);
create unique index if not exists trib_chave_un on trib (tribregtribcod, tribuforig, tribufdest, tribncm);
create index if not exists trib_tribncm_ix on trib (tribncm);

alter table tribpro
    add column if not exists tribproregtribcod integer,
    add column if not exists tribprouforig     char(2),
    add column if not exists tribproufdest     char(2),
    add column if not exists tribproprocod     integer;
create unique index if not exists tribpro_chave_un on tribpro (tribproregtribcod, tribprouforig, tribproufdest, tribproprocod);
create index if not exists tribpro_tribproprocod_ix on tribpro (tribproprocod);

create table if not exists tribbenef (
    tribbenefbenefcod integer not null
);
alter table tribbenef
    add column if not exists tribbenefregtribcod integer,
    add column if not exists tribbenefuforig     char(2),
    add column if not exists tribbenefufdest     char(2),
    add column if not exists tribbenefprocod     integer,
    add column if not exists tribbenefgtcod      integer;
create unique index if not exists tribbenef_chave_un
    on tribbenef (tribbenefregtribcod, tribbenefuforig, tribbenefufdest, tribbenefbenefcod, tribbenefprocod);
create index if not exists tribbenef_gt_ix on tribbenef (tribbenefgtcod);

create table if not exists tribtransf (
    tribtransforigempparcod integer not null,
    tribtransfdestempparcod integer not null,
    primary key (tribtransforigempparcod, tribtransfdestempparcod)
);
alter table tribtransf
    add column if not exists tribtransfprincopnfcod   integer,
    add column if not exists tribtransfalternopnfcod  integer,
    add column if not exists tribtransfalter2nopnfcod integer,
    add column if not exists tribtransfcadusuparcod   integer,
    add column if not exists tribtransfcadhorario     timestamp,
    add column if not exists tribtransfacao           text;
