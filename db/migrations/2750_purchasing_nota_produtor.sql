-- Producer invoices, blind receiving, the service and supplier-type registers.

-- The payment instalments typed on an entry invoice (the producer invoice keeps them beside
-- the payable title it makes of them).
create table if not exists nfpg (
    nfpgnfempparcod  integer not null,
    nfpgnfparcod     integer not null,
    nfpgnfnum        integer not null,
    nfpgnfserie      varchar(4) not null,
    nfpgcod          integer not null,
    nfpgtccod        integer,
    nfpgv            numeric(15,2) not null default 0,
    nfpgdvenc        date,
    primary key (nfpgnfempparcod, nfpgnfparcod, nfpgnfnum, nfpgnfserie, nfpgcod)
);

-- The real cost before the last producer-invoice entry changed it (restored by its cancellation).
alter table est add column if not exists estcustoant numeric(15,6) not null default 0;

-- The service register whole.
alter table proserv alter column proservdes type varchar(120);
alter table proserv
    add column if not exists proservun            varchar(10) not null default '',
    add column if not exists proservobs           text,
    add column if not exists proservcadusuparcod  integer,
    add column if not exists proservcadhorario    timestamp,
    add column if not exists proservaltusuparcod  integer,
    add column if not exists proservalthorario    timestamp;
alter table proserv alter column proservref type varchar(20) using left(proservref, 20);
alter table proserv alter column proservncm type varchar(40);
create sequence if not exists proserv_proservcod_seq;
select setval('proserv_proservcod_seq', greatest((select coalesce(max(proservcod), 0) from proserv), 1),
              (select coalesce(max(proservcod), 0) from proserv) > 0);
-- two services never share a description, blanks around it aside
create unique index if not exists proserv_descricao_un on proserv (trim(proservdes));

-- The item columns the producer invoice stores as 0 (purchase order bonuses, vendor).
alter table nfi
    add column if not exists nfipercbonpr  numeric(15,4),
    add column if not exists nfipercbonfi  numeric(15,4),
    add column if not exists nfivendor     numeric(15,2);
