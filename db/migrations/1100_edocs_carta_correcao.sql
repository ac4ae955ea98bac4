-- Correction letters of issued invoices and service invoices: one nfcce row per letter, one
-- nfccei row per correction. A letter's number is unique within its document. The event
-- columns are written by whatever transmits the letter, not by the letter windows.
create sequence if not exists nfcce_nfccecod_seq;
create table if not exists nfcce (
    nfccecod  integer primary key default nextval('nfcce_nfccecod_seq')
);
alter table nfcce
    add column if not exists nfccenfcod          integer references nf (nfcod),
    add column if not exists nfcceservcod        integer references serv (servcod),
    add column if not exists nfcceseq            integer not null default 1,
    add column if not exists nfccecadusuparcod   integer,
    add column if not exists nfccecadhorario     timestamp not null default localtimestamp,
    add column if not exists nfcceacao           text,
    add column if not exists nfccetpamb          integer,
    add column if not exists nfcceveraplic       varchar(10),
    add column if not exists nfccecorgao         integer,
    add column if not exists nfccecstat          integer,
    add column if not exists nfccexmotivo        varchar(100),
    add column if not exists nfcceinfevento_id   varchar(254),
    add column if not exists nfccechnfe          varchar(60),
    add column if not exists nfccetpevento       varchar(15),
    add column if not exists nfccexevento        text,
    add column if not exists nfccenseqevento     integer,
    add column if not exists nfccedhregevento    varchar(30),
    add column if not exists nfccenprot          varchar(30);
create unique index if not exists nfcce_nf_seq_un on nfcce (nfccenfcod, nfcceseq) where nfccenfcod is not null;
create unique index if not exists nfcce_serv_seq_un on nfcce (nfcceservcod, nfcceseq) where nfcceservcod is not null;

create sequence if not exists nfccei_nfcceicod_seq;
create table if not exists nfccei (
    nfcceicod  integer primary key default nextval('nfccei_nfcceicod_seq')
);
alter table nfccei
    add column if not exists nfcceinfccecod        integer not null references nfcce (nfccecod),
    add column if not exists nfcceiseq             integer not null,
    add column if not exists nfcceiitem            varchar(60) not null default '',
    add column if not exists nfcceiitemcod         integer,
    add column if not exists nfcceiitemdes         varchar(60) not null default '',
    add column if not exists nfcceivaloranterior   text,
    add column if not exists nfcceivaloratual      text,
    add column if not exists nfcceidescricao       text,
    add column if not exists nfcceinfccecodorigem  integer;
create unique index if not exists nfccei_carta_seq_un on nfccei (nfcceinfccecod, nfcceiseq);

-- An invoice item has no key of its own (a product and packaging may repeat on one
-- invoice): corrections name the item by nficod.
create sequence if not exists nfi_nficod_seq;
alter table nfi
    add column if not exists nficod  integer not null default nextval('nfi_nficod_seq');
create unique index if not exists nfi_nficod_un on nfi (nficod);

-- What the service-invoice letter reads and writes of serv and its items.
alter table serv
    add column if not exists servnfserie    varchar(5),
    add column if not exists servtipofrete  char(1),
    add column if not exists servobs        text;
create sequence if not exists servi_servicod_seq;
create table if not exists servi (
    servicod  integer primary key default nextval('servi_servicod_seq')
);
alter table servi
    add column if not exists servicod          integer not null default nextval('servi_servicod_seq'),
    add column if not exists serviservcod      integer references serv (servcod) on delete cascade,
    add column if not exists serviproservcod   integer,
    add column if not exists servicfopcod      integer,
    add column if not exists serviqtde         numeric(15,4) not null default 0,
    add column if not exists servivltotal      numeric(15,2) not null default 0;
create unique index if not exists servi_servicod_un on servi (servicod);
create index if not exists servi_serv on servi (serviservcod);

-- What the maintenance of issued outgoing invoices corrects besides the invoicing columns.
alter table nfi
    add column if not exists nficstipicod  varchar(3),
    add column if not exists nficbenef     varchar(10);
