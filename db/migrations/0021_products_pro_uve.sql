-- Products and their packagings: what the NCM check and the promotion join read.
create table if not exists pro (
    procod  integer primary key
);
alter table pro
    add column if not exists prodes  varchar(120) not null default '',
    add column if not exists proncm  varchar(10) not null default '';

create table if not exists uve (
    uvecod     integer not null,
    uveprocod  integer not null references pro (procod),
    primary key (uveprocod, uvecod)
);
alter table uve
    add column if not exists uvedes   varchar(40) not null default '',
    add column if not exists uvemult  numeric(15,4) not null default 1;
