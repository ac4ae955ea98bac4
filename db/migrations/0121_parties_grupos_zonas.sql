-- Customer groups and freight zones, and the columns of other registers that refer to the
-- geography, group and zone registers (read before a delete of what they refer to).
create sequence if not exists seq_cliente_grupo;
create table if not exists cliente_grupo (
    cg_codigo integer primary key
);
alter table cliente_grupo
    add column if not exists cg_descricao varchar(80) not null default '',
    add column if not exists cg_sigla     varchar(10);

create sequence if not exists seq_zona;
create table if not exists zona (
    zonacod integer primary key
);
alter table zona
    add column if not exists zonades varchar(254) not null default '';

alter table par
    add column if not exists parmuncod  integer,
    add column if not exists parpaiscod integer;
create index if not exists par_parmuncod on par (parmuncod);
create index if not exists par_parpaiscod on par (parpaiscod);

alter table cli
    add column if not exists cli_cg_codigo integer;
create index if not exists cli_cli_cg_codigo on cli (cli_cg_codigo);

create table if not exists loc (
    loccod integer primary key
);
alter table loc
    add column if not exists locmuncod integer;
create index if not exists loc_locmuncod on loc (locmuncod);

create table if not exists forn (
    forparcod integer primary key references par (parcod)
);
alter table forn
    add column if not exists fornzonacod integer;
create index if not exists forn_fornzonacod on forn (fornzonacod);
