-- What the customer's consultation pages read: the invoice columns of the invoice history
-- (carrier, freight, insurance, loading, order), the packaging of invoice and order items,
-- the order columns of the order histories, the standard packaging and its bar code, the
-- customer's stock per product and packaging, and the customer's credit ledger. Tables owned
-- by later modules are created here only when missing; their own migrations extend them.

alter table nf
    add column if not exists nftranspcod  integer,
    add column if not exists nfvlfrete    numeric(15,2) not null default 0,
    add column if not exists nfcarcod     integer,
    add column if not exists nfvlseguro   numeric(15,2) not null default 0,
    add column if not exists nfpvcod      integer;
create index if not exists nf_pedido on nf (nfpvcod);
create index if not exists nf_parceiro_empresa on nf (nfparcod, nfempparcod);

alter table nfi
    add column if not exists nfiuvedes  varchar(40) not null default '',
    add column if not exists nfiuveun   varchar(6) not null default '';

alter table pv
    add column if not exists pvtccod          integer,
    add column if not exists pvfvcodrem       integer,
    add column if not exists pvvltotalatecar  numeric(15,2) not null default 0,
    add column if not exists pvobsped         text,
    add column if not exists pvnumped         varchar(20),
    add column if not exists pvvlfrete        numeric(15,2) not null default 0,
    add column if not exists pvvlseguro       numeric(15,2) not null default 0;
create index if not exists pv_cliente_empresa on pv (pvcliparcod, pvempparcod);

alter table pvi
    add column if not exists pviuvedes      varchar(40) not null default '',
    add column if not exists pviqtdeatecar  numeric(15,4) not null default 0;

-- 'P' the product's standard packaging, 'A' an alternative one
alter table uve
    add column if not exists uvetipo    char(1) not null default 'P',
    add column if not exists uvecodbar  varchar(20);

-- The customer's stock of a product in a packaging, kept at the customer's premises.
create table if not exists estcli (
    estcliparcod  integer not null,
    estcliprocod  integer not null,
    estcliuvecod  integer not null,
    primary key (estcliparcod, estcliprocod, estcliuvecod)
);
alter table estcli
    add column if not exists estcliestmin   numeric(15,4) not null default 0,
    add column if not exists estclipercmax  numeric(15,4) not null default 0,
    add column if not exists estcliest      numeric(15,4) not null default 0;

-- The customer's credit ledger: every change of cli.clicred, 'C' credit added, 'D' used.
create sequence if not exists seq_clicred;
create table if not exists clicred (
    clicredcod  integer primary key default nextval('seq_clicred')
);
alter table clicred
    add column if not exists clicredcliparcod  integer not null default 0,
    add column if not exists clicredv          numeric(15,2) not null default 0,
    add column if not exists clicreddlanc      timestamp not null default localtimestamp,
    add column if not exists clicredfunparcod  integer,
    add column if not exists clicredtipo       char(1) not null default 'C',
    add column if not exists clicredobs        varchar(254),
    add column if not exists clicreddoccod     integer;
create index if not exists clicred_cliente on clicred (clicredcliparcod, clicreddlanc);
