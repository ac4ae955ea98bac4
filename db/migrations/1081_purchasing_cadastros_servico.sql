-- What the service invoices read of the service registers: the service's list value, the
-- CNAE activities, the items of the national list of services and the municipal taxation
-- codes. The purchasing module owns these registers and extends them later.
create table if not exists proserv (
    proservcod  integer primary key,
    proservdes  varchar(100) not null default ''
);
alter table proserv
    add column if not exists proservvl  numeric(15,2) not null default 0;

create table if not exists cnae (
    cnaecod  varchar(15) primary key,
    cnaedes  varchar(254) not null default ''
);
create table if not exists itemlistaserv (
    itemlistaservcod  varchar(20) primary key,
    itemlistaservdes  varchar(254) not null default ''
);
alter table itemlistaserv
    add column if not exists itemlistaservcnaecod  varchar(15);
create table if not exists tribmun (
    tribmuncod  varchar(10) primary key,
    tribmundes  varchar(254) not null default ''
);
