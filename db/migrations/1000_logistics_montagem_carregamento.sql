-- Assembly of loadings from orders: the order and invoice columns the assembly reads and
-- writes (created here only when their owners have not added them yet), and the note typed
-- in the exclusion dialog, kept with the exclusion reason of the loading.
alter table pv
    add column if not exists pvbloq                 varchar(1) not null default 'N',
    add column if not exists pvsit                  varchar(20) not null default '',
    add column if not exists pvcanal                varchar(2),
    add column if not exists pvdtprog               date,
    add column if not exists pvcadhorario           timestamp,
    add column if not exists pvcliendcod            integer,
    add column if not exists pvpesobruto            numeric(15,4) not null default 0,
    add column if not exists pvvltotalate           numeric(15,2) not null default 0,
    add column if not exists pvcbopcod              integer,
    add column if not exists pv_conf_cega_liberado  char(1) not null default 'N';
alter table pvi
    add column if not exists pviqtdeate  numeric(15,4) not null default 0;
alter table nf
    add column if not exists nfcarcod      integer,
    add column if not exists nfcarcodorig  integer,
    add column if not exists nfmotparcod   integer,
    add column if not exists nfveicod      integer,
    add column if not exists nfpvcod       integer;
alter table car
    add column if not exists carexcobs  text;
create index if not exists pv_status_empresa on pv (pvsta, pvempparcod) where pvcarcod is null or pvcarcod = 0;

-- Production orders and basket proposals, as far as the loading by order shows them (the
-- proposal of an order's production order); their owners extend them.
create table if not exists cbprop (
    cbpropcod  integer primary key
);
alter table cbprop
    add column if not exists cbpropdes  varchar(100) not null default '';
create table if not exists op (
    opcod  integer primary key
);
alter table op
    add column if not exists opcbpropcod  integer;
