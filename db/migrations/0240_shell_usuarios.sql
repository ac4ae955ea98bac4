-- Users and rights: the function and the section of an employee, as the user window shows
-- them (the employee register extends these tables).
create sequence if not exists seq_depe;
create table if not exists depe (
    depecod integer primary key default nextval('seq_depe'),
    depedes varchar(60) not null default ''
);

create table if not exists sece (
    secedepecod integer not null references depe (depecod),
    sececod     integer not null,
    secedes     varchar(60) not null default '',
    primary key (secedepecod, sececod)
);

create sequence if not exists seq_func;
create table if not exists func (
    funccod   integer primary key default nextval('seq_func'),
    funcdes   varchar(60) not null default '',
    funcsigla varchar(10) not null default ''
);

alter table fun
    add column if not exists funfunccod     integer,
    add column if not exists funsecedepecod integer,
    add column if not exists funsececod     integer;

-- the lookup of an employee's user
create index if not exists usu_usufunparcod on usu (usufunparcod);
