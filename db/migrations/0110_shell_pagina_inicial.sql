-- What the start page of the main window counts: customers and their charge types,
-- municipalities, orders, invoices and their NF-e records, stock minimums, loadings,
-- payable documents, and the invoiced-sales and order views of schema sd. Tables owned by
-- later modules are created here only when missing; their own migrations extend them.

alter table par
    add column if not exists parsit char(1) not null default 'A';

alter table conf
    add column if not exists conf_nivel_maximo_cc integer not null default 0; -- cost-centre level offered by lookups

-- Municipalities (their register extends this table).
create table if not exists mun (
    muncod  integer primary key
);

alter table cli
    add column if not exists clibloq              char(1) not null default 'N',
    add column if not exists clilim               numeric(15,2),
    add column if not exists clilimd              date,
    add column if not exists cli_plano_pagamento  integer,
    add column if not exists clircaparcod         integer,
    add column if not exists climuncodent         integer,
    add column if not exists cliducomp            date;
create index if not exists cli_rca on cli (clircaparcod);

-- Charge types of a customer, in order of preference (1 first).
create table if not exists clitc (
    clitccliparcod  integer not null references cli (cliparcod),
    clitctccod      integer not null,
    primary key (clitccliparcod, clitctccod)
);
alter table clitc
    add column if not exists clitcseq integer not null default 1;

-- Supervisors of the sales force (their register extends this table).
create table if not exists supervisor (
    supparcod integer primary key references par (parcod)
);

alter table pv
    add column if not exists pvbloq        char(1) not null default 'N',
    add column if not exists pvsit         varchar(20) not null default '',
    add column if not exists pvdtprog      date,
    add column if not exists pvcadhorario  timestamp not null default localtimestamp;
create index if not exists pv_empresa_sta on pv (pvempparcod, pvsta);

-- Invoices and their items.
create sequence if not exists nf_nfcod_seq;
create table if not exists nf (
    nfcod  integer primary key default nextval('nf_nfcod_seq')
);
alter table nf
    add column if not exists nfempparcod    integer not null default 0,
    add column if not exists nfparcod       integer,
    add column if not exists nfnum          integer not null default 0,
    add column if not exists nfserie        varchar(5) not null default '',
    add column if not exists nfopnfcod      integer,
    add column if not exists nfsta          varchar(2) not null default 'NA',
    add column if not exists nftipoemissao  char(1) not null default 'P',
    add column if not exists nfrcaparcod    integer,
    add column if not exists nfdtemi        date,
    add column if not exists nfdtsai        date,
    add column if not exists nfcadhorario   timestamp not null default localtimestamp,
    add column if not exists nfvl           numeric(15,2) not null default 0;
create index if not exists nf_empresa_sta on nf (nfempparcod, nfsta);
create index if not exists nf_parceiro on nf (nfparcod);

create table if not exists nfi (
    nfinfcod  integer not null references nf (nfcod) on delete cascade
);
alter table nfi
    add column if not exists nfiprocod  integer,
    add column if not exists nfiqtde    numeric(15,4) not null default 0,
    add column if not exists nfivlunit  numeric(15,6) not null default 0,
    add column if not exists nfivl      numeric(15,2) not null default 0;
create index if not exists nfi_nota on nfi (nfinfcod);

-- The NF-e record of an invoice; the protocol numbers are written by the issuing side.
create table if not exists nfe (
    nfenfcod  integer primary key references nf (nfcod)
);
alter table nfe
    add column if not exists nfenfempparcod      integer,
    add column if not exists nfenfnum            integer,
    add column if not exists nfenfserie          varchar(5),
    add column if not exists nfenfparcod         integer,
    add column if not exists nfechave            varchar(44) not null default '',
    add column if not exists nfe_infprot_nprot   varchar(20),
    add column if not exists nfe_infcanc_nprot   varchar(20),
    add column if not exists nfe_infinut_nprot   varchar(20),
    add column if not exists nfe_infdeneg_nprot  varchar(20);

alter table est
    add column if not exists estqtdemin numeric(15,4) not null default 0;

-- A loading released by the blind conference may be invoiced.
alter table car
    add column if not exists car_conf_cega_liberado char(1) not null default 'N';

-- Receivable and payable documents (titles).
create sequence if not exists doc_doccod_seq;
create table if not exists doc (
    doccod  integer primary key default nextval('doc_doccod_seq')
);
alter table doc
    add column if not exists docempparcod  integer not null default 0,
    add column if not exists doctipo       varchar(3) not null default '',
    add column if not exists docsta        varchar(2) not null default 'LA',
    add column if not exists docv          numeric(15,2) not null default 0,
    add column if not exists docdvenc      timestamp;
create index if not exists doc_empresa_venc on doc (docempparcod, docdvenc);

-- Invoiced sales, one row per invoice item, and sales orders with their value: the views
-- the start page, goals, commissions and listings read.
create schema if not exists sd;

create or replace view sd.vw_fat as
select nf.nfcod            as fat_nf_cod,
       nf.nfnum            as fat_nf_num,
       nf.nfserie          as fat_nf_serie,
       nf.nfempparcod      as fat_emp_cod,
       nf.nfparcod         as fat_par_cod,
       nf.nfrcaparcod      as fat_rca_cod,
       nf.nfopnfcod        as fat_opnf_cod,
       opnf.opnftopnfcod   as fat_opnftipo_cod,
       opnf.opnftopnfcod   as fat_opnf_tipo,
       nf.nfsta            as fat_nf_sta,
       nf.nfcadhorario     as fat_nf_dtlan,
       nf.nfdtemi          as fat_nf_dtemi,
       nf.nfdtsai          as fat_nf_dtsai,
       nfi.nfiprocod       as fat_pro_cod,
       nfi.nfiqtde         as fat_qtde,
       nfi.nfivl           as fat_vl
  from nf
  join nfi on nfi.nfinfcod = nf.nfcod
  left join opnf on opnf.opnfcod = nf.nfopnfcod;

create or replace view sd.vw_pv as
select pv.pvcod           as pv_cod,
       pv.pvempparcod     as pv_emp_cod,
       pv.pvcliparcod     as pv_par_cod,
       pv.pvrcaparcod     as pv_rca_cod,
       pv.pvopnfcod       as pv_opnf_cod,
       opnf.opnftopnfcod  as pv_opnftipo_cod,
       pv.pvsta           as pv_sta,
       pv.pvcadhorario    as pv_dtlan,
       pv.pvvltotal       as pv_vl
  from pv
  left join opnf on opnf.opnfcod = pv.pvopnfcod;
