-- The Sintegra window's settings, one set per company, saved after each successful file;
-- confsintegraparcial 'S' offers a free period; conf_sint_data_nf_sai names the nf date
-- column that dates outgoing invoices in the file (one of a fixed list, checked by the program).
alter table conf
    add column if not exists confanosintegra      integer not null default 0,
    add column if not exists confconvsintegra     integer not null default 0,
    add column if not exists confdirsintegra      varchar(254) not null default '',
    add column if not exists confespsintegra      varchar(6) not null default 'NF',
    add column if not exists conffinsintegra      integer not null default 0,
    add column if not exists confmessintegra      integer not null default 0,
    add column if not exists confmodnfdevsintegra varchar(6) not null default '01',
    add column if not exists confmodnfsintegra    varchar(6) not null default '01',
    add column if not exists confnatsintegra      integer not null default 2,
    add column if not exists confdtisintegra      date,
    add column if not exists confdtfsintegra      date,
    add column if not exists confsintegraparcial  char(1) not null default 'N',
    add column if not exists conf_sint_data_nf_sai varchar(40) not null default 'nfdtemi';
