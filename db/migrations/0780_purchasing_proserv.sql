-- The service register, as far as the service invoices read it: the purchasing module
-- extends it later (this only makes what is missing).
create table if not exists proserv (
    proservcod  integer primary key,
    proservdes  varchar(100) not null default ''
);
alter table proserv
    add column if not exists proservref  varchar(30) not null default '',
    add column if not exists proservncm  varchar(10) not null default '';
