-- What the configuration window's code lookups read of registers other modules keep:
-- finance accounts and their groups (cash-desk transfer accounts), price-book columns
-- (the counter's price-book column) and whether a charge type is offered to commerce.

create table if not exists grupo_conta (
    gc_id        integer primary key,
    gc_descricao varchar(100) not null default ''
);

create table if not exists conta (
    conta_id        integer primary key,
    conta_descricao varchar(100) not null default '',
    conta_codigo    varchar(30) not null default '',
    conta_status    char(1) not null default 'A',   -- 'I' inactive
    conta_tipo      char(1) not null default 'S',   -- 'E' entries, 'S' outgoings
    conta_gc_id     integer references grupo_conta (gc_id)
);
alter table conta
    add column if not exists conta_codigo varchar(30) not null default '',
    add column if not exists conta_gc_id integer;

create table if not exists clp (
    clpcod integer primary key,
    clpdes varchar(40) not null default ''
);

create table if not exists lpclp (
    lpclplpcod  integer not null,
    lpclpclpcod integer not null,
    primary key (lpclplpcod, lpclpclpcod)
);

alter table tc add column if not exists tccom char(1) not null default 'N';
