-- Cash boxes and their closings: the last closing bounds every new cash entry.
create table if not exists cx (
    cxcod  integer primary key
);
alter table cx
    add column if not exists cxempparcod  integer,
    add column if not exists cxdes        varchar(40) not null default '',
    add column if not exists cxsta        char(1) not null default 'A';

create sequence if not exists seq_cxf;
create table if not exists cxf (
    cxfcod          integer primary key default nextval('seq_cxf'),
    cxfcxempparcod  integer not null,
    cxfcxcod        integer not null,
    cxfdfech        timestamp not null
);
create index if not exists cxf_caixa on cxf (cxfcxempparcod, cxfcxcod, cxfdfech);
