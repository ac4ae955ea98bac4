-- Product records: the product, its packagings, its stock row per company, its suppliers
-- per company, lots, breakdown, stock conversion and further barcodes; the sequences of
-- their keys; the commission categories every stock row names.

create sequence if not exists seq_pro;
select setval('seq_pro', greatest((select max(procod) from pro), 1), (select max(procod) from pro) is not null);

alter table pro
    add column if not exists prodesreduzida     varchar(30),
    add column if not exists proespecificacao   varchar(250),
    add column if not exists proobs             text,
    add column if not exists proembmaster       integer,
    add column if not exists proemb             varchar(20),
    add column if not exists proun              varchar(2),
    add column if not exists prodeppcod         integer,
    add column if not exists prosecpcod         integer,
    add column if not exists procatcod          integer,
    add column if not exists proscatcod         integer,
    add column if not exists profamcod          integer,
    add column if not exists proncmex           varchar(2),
    add column if not exists propesoliq         numeric(15,4),
    add column if not exists propesobruto       numeric(15,4),
    add column if not exists proqtdiavenc       integer,
    add column if not exists protipo            varchar(2) not null default 'PR',
    add column if not exists prouvenf           char(1) not null default 'V',
    add column if not exists probalanca         char(1) not null default 'N',
    add column if not exists proarqfoto         varchar(120),
    add column if not exists procadusuparcod    integer,
    add column if not exists procadhorario      timestamp,
    add column if not exists proaltusuparcod    integer,
    add column if not exists proalthorario      timestamp;
alter table pro alter column prodes type varchar(254);
-- descriptions are unique after trimming: the index decides between two users saving at once
create unique index if not exists pro_prodes_un on pro (trim(prodes));
create unique index if not exists pro_prodesreduzida_un on pro (trim(prodesreduzida))
    where nullif(trim(prodesreduzida), '') is not null;

-- Packagings. One key, uvecod, from uve_uvecod_seq, unique across products. Rows that
-- shared a code between products get new codes here, and the rows naming them follow.
create sequence if not exists uve_uvecod_seq;
alter table pvi add column if not exists pviuvecod integer;
alter table nfi add column if not exists nfiuvecod integer;
alter table promocaoi add column if not exists promiuvecod integer;
do $$
declare
    r record;
    v_novo integer;
begin
    perform setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), 1), (select max(uvecod) from uve) is not null);
    for r in select u.uveprocod, u.uvecod
               from uve u
              where exists (select 1 from uve o where o.uvecod = u.uvecod and o.uveprocod < u.uveprocod)
              order by u.uvecod, u.uveprocod
    loop
        v_novo := nextval('uve_uvecod_seq');
        update uve set uvecod = v_novo where uveprocod = r.uveprocod and uvecod = r.uvecod;
        update pvi set pviuvecod = v_novo where pviprocod = r.uveprocod and pviuvecod = r.uvecod;
        update nfi set nfiuvecod = v_novo where nfiprocod = r.uveprocod and nfiuvecod = r.uvecod;
        update promocaoi set promiuvecod = v_novo where promiprocod = r.uveprocod and promiuvecod = r.uvecod;
        if to_regclass('estcli') is not null then
            execute 'update estcli set estcliuvecod = $1 where estcliprocod = $2 and estcliuvecod = $3'
                using v_novo, r.uveprocod, r.uvecod;
        end if;
    end loop;
end;
$$;
create unique index if not exists uve_uvecod_un on uve (uvecod);
alter table uve alter column uvecod set default nextval('uve_uvecod_seq');
alter table uve alter column uvedes type varchar(60);

alter table uve
    add column if not exists uveun                        varchar(2),
    add column if not exists uvedivunit                   numeric(15,4) not null default 1,
    add column if not exists uvelitro                     numeric(15,4) not null default 0,
    add column if not exists uvealtura                    numeric(15,4) not null default 0,
    add column if not exists uvelargura                   numeric(15,4) not null default 0,
    add column if not exists uveprofundidade              numeric(15,4) not null default 0,
    add column if not exists uvepercdifpreco              numeric(15,4) not null default 0,
    add column if not exists uvedispven                   char(1) not null default 'S',
    add column if not exists uvedispfv                    char(1) not null default 'S',
    add column if not exists uvedispentr                  char(1) not null default 'S',
    add column if not exists uvedispetiq                  char(1) not null default 'S',
    add column if not exists uvepermitirvendafracionada   char(1) not null default 'N',
    -- the names the order rules read: twins of the columns above, kept equal by uve_gemeas
    add column if not exists uvepesob                     numeric(15,4) not null default 0,
    add column if not exists uvepercdifvv                 numeric(15,4) not null default 0,
    add column if not exists uve_conv_ssegcod             integer;
alter table uve alter column uvecodbar type varchar(20);
create index if not exists uve_uvecodbar_ix on uve (uvecodbar);

-- One source per fact: uvecodbar, uvepesobruto, uvepercdifpreco and uveprocod are the
-- facts; uve_cod_barras, uvepesob, uvepercdifvv and uveestprocod follow them. A writer
-- that changes only the twin changes the fact through it.
create or replace function uve_gemeas() returns trigger language plpgsql as $$
begin
    if tg_op = 'INSERT' then
        new.uvecodbar := coalesce(new.uvecodbar, new.uve_cod_barras);
        if new.uvepesobruto = 0 and new.uvepesob <> 0 then new.uvepesobruto := new.uvepesob; end if;
        if new.uvepercdifpreco = 0 and new.uvepercdifvv <> 0 then new.uvepercdifpreco := new.uvepercdifvv; end if;
    else
        if new.uvecodbar is not distinct from old.uvecodbar and new.uve_cod_barras is distinct from old.uve_cod_barras then
            new.uvecodbar := new.uve_cod_barras;
        end if;
        if new.uvepesobruto = old.uvepesobruto and new.uvepesob <> old.uvepesob then
            new.uvepesobruto := new.uvepesob;
        end if;
        if new.uvepercdifpreco = old.uvepercdifpreco and new.uvepercdifvv <> old.uvepercdifvv then
            new.uvepercdifpreco := new.uvepercdifvv;
        end if;
    end if;
    new.uve_cod_barras := new.uvecodbar;
    new.uvepesob := new.uvepesobruto;
    new.uvepercdifvv := new.uvepercdifpreco;
    new.uveestprocod := new.uveprocod;
    return new;
end;
$$;
drop trigger if exists uve_gemeas on uve;
create trigger uve_gemeas before insert or update on uve for each row execute function uve_gemeas();
update uve set uvecodbar = coalesce(uvecodbar, left(uve_cod_barras, 20));

-- Commission categories of products.
create table if not exists ce (
    cecod  integer primary key
);
alter table ce add column if not exists cedes varchar(60) not null default '';
create sequence if not exists ce_cecod_seq;

-- The product in each company.
alter table est
    add column if not exists estqtdecompra                 numeric(15,4) not null default 0,
    add column if not exists estqtdemin                    numeric(15,4) not null default 0,
    add column if not exists estqtdepontoped               numeric(15,4) not null default 0,
    add column if not exists estdispfv                     char(1) not null default 'S',
    add column if not exists estforalinha                  char(1) not null default 'N',
    add column if not exists estusacontrolelote            char(1) not null default 'N',
    add column if not exists estcalcdebcred                char(1) not null default 'S',
    add column if not exists estaprovcredicms              char(1) not null default 'N',
    add column if not exists estaprovcredipi               char(1) not null default 'N',
    add column if not exists estdisppdv                    char(1) not null default 'S',
    add column if not exists estdispb2b                    char(1) not null default 'N',
    add column if not exists estappcod                     integer,
    add column if not exists estcecod                      integer,
    add column if not exists est_agrupamento               integer,
    add column if not exists estgenero                     varchar(2),
    add column if not exists estrenasem                    varchar(254),
    add column if not exists estclassiffiscal              varchar(15),
    add column if not exists estcstpiscofinscod            varchar(4),
    add column if not exists estnatreceita                 varchar(4),
    add column if not exists estvlpautapis                 numeric(15,4),
    add column if not exists estvlpautacofins              numeric(15,4),
    add column if not exists estvlpautaicms                numeric(15,4),
    add column if not exists estvlpautast                  numeric(15,4),
    add column if not exists estvlpautaicmsncontrib        numeric(15,4),
    add column if not exists estcstipicod                  varchar(4),
    add column if not exists estgtcode                     integer,
    add column if not exists estgtcodi                     integer,
    add column if not exists estaliqipi                    numeric(15,4),
    add column if not exists estvlpautaipi                 numeric(15,4),
    add column if not exists estendresumido                varchar(40),
    add column if not exists estenddeposito                integer,
    add column if not exists estendrua                     integer,
    add column if not exists estendpredio                  integer,
    add column if not exists estendnivel                   integer,
    add column if not exists estendapto                    integer,
    add column if not exists estend                        varchar(60),
    add column if not exists estdtultcompra                date,
    add column if not exists estqtdeultcompra              numeric(15,4),
    add column if not exists estforparcodultcompra         integer,
    add column if not exists estcre                        numeric(15,6) not null default 0,
    add column if not exists estcfi                        numeric(15,6) not null default 0,
    add column if not exists estcme                        numeric(15,6) not null default 0,
    add column if not exists estcmf                        numeric(15,6) not null default 0,
    add column if not exists estccb                        numeric(15,6) not null default 0;
create index if not exists est_estprocod_ix on est (estprocod);

-- Suppliers of the product per company.
alter table fpe
    add column if not exists fpetipo                      char(1) not null default 'P',
    add column if not exists fpecodproforn                varchar(50),
    add column if not exists fpeprodes                    varchar(254),
    add column if not exists fpemult                      numeric(15,4) not null default 1,
    add column if not exists fpeqtmaster                  integer not null default 1,
    add column if not exists fpefrete                     numeric(15,4) not null default 0,
    add column if not exists fpeipi                       numeric(15,4) not null default 0,
    add column if not exists fpest                        numeric(15,4) not null default 0,
    add column if not exists fpeoutrasdesp                numeric(15,4) not null default 0,
    add column if not exists fpeoutrasdespforn            numeric(15,4) not null default 0,
    add column if not exists fpefretetipovalor            char(1) not null default 'P',
    add column if not exists fpeipitipovalor              char(1) not null default 'P',
    add column if not exists fpesttipovalor               char(1) not null default 'P',
    add column if not exists fpeoutrasdesptipovalor       char(1) not null default 'P',
    add column if not exists fpeoutrasdespforntipovalor   char(1) not null default 'P',
    add column if not exists fpepercoutrasdespforn        numeric(15,4) not null default 0,
    add column if not exists fpevloutrasdespforn          numeric(15,4) not null default 0;
create index if not exists fpe_produto_ix on fpe (fpeprocod, fpeempparcod);

-- Lots of a product.
create sequence if not exists lote_lotecod_seq;
create table if not exists lote (
    lotecod      integer primary key default nextval('lote_lotecod_seq'),
    loteprocod   integer not null,
    lotepartida  varchar(40) not null,
    lotedtfab    date not null,
    lotedtvenc   date,
    lotelab      varchar(80),
    lotedes      varchar(200) not null
);
create index if not exists lote_produto_ix on lote (loteprocod);

-- Breakdown of a product into items and stock conversion into other products.
create table if not exists procorte (
    procorteprincprocod  integer not null,
    procorteitemprocod   integer not null,
    procortepercdesag    numeric(15,4) not null default 0,
    primary key (procorteprincprocod, procorteitemprocod)
);
create table if not exists proconvert (
    proconvertprocod        integer not null,
    proconvertmpprocod      integer not null,
    proconvertmult          integer not null default 1 check (proconvertmult > 0),
    proconvertcadusuparcod  integer,
    proconvertcadhorario    timestamp,
    proconvertaltusuparcod  integer,
    proconvertalthorario    timestamp,
    primary key (proconvertprocod, proconvertmpprocod),
    check (proconvertmpprocod <> proconvertprocod)
);

-- Further barcodes of a product.
create table if not exists cb (
    cbcod     varchar(14) primary key,
    cbprocod  integer not null,
    cbtcbdes  varchar(10)
);
create index if not exists cb_produto_ix on cb (cbprocod);

-- Settings the product save reads.
alter table conf
    add column if not exists conf_nfe_cof_ref_prod     integer not null default 0,
    add column if not exists confpermitirrefduplicada  char(1) not null default 'S';
