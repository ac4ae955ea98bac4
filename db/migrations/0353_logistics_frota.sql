-- The fleet registers: fleet categories, regions by distance, trip commissions per region and
-- category, fuels, vehicles and checkers.

create sequence if not exists categoriafrota_categfrotacod_seq;
create table if not exists categoriafrota (
    categfrotacod         integer primary key,
    categfrotades         varchar(80) not null,
    categfrotacapacidade  numeric(15,4)
);
create index if not exists categoriafrota_des on categoriafrota (categfrotades);

create sequence if not exists comissaoregiao_comissregcod_seq;
create table if not exists comissaoregiao (
    comissregcod    integer primary key,
    comissregdes    varchar(80) not null,
    comissregkmde   numeric(15,2),
    comissregkmate  numeric(15,2),
    -- a band whose last km equals its first is accepted
    constraint comissaoregiao_km check (comissregkmate is null or comissregkmde is null or comissregkmate >= comissregkmde)
);
create index if not exists comissaoregiao_des on comissaoregiao (comissregdes);

create sequence if not exists comissaoviagem_comissviagcod_seq;
create table if not exists comissaoviagem (
    comissviagcod            integer primary key,
    comissviagcadusuparcod   integer,
    comissviagcadhorario     timestamp,
    comissviagaltusuparcod   integer,
    comissviagalthorario     timestamp,
    comissviagcomissregcod   integer not null references comissaoregiao (comissregcod),
    comissviagcategfrotacod  integer not null references categoriafrota (categfrotacod),
    comissviagvlpton         numeric(15,2) not null check (comissviagvlpton > 0),
    comissviagvlptab         numeric(15,2)
);
-- one value per category within a region
create unique index if not exists comissaoviagem_regiao_categoria_un on comissaoviagem (comissviagcomissregcod, comissviagcategfrotacod);
create index if not exists comissaoviagem_categoria on comissaoviagem (comissviagcategfrotacod);

create table if not exists combustivel (
    comcod  integer primary key,
    comdes  varchar(60) not null default ''
);

create sequence if not exists seq_vei;
create table if not exists vei (
    veicod  integer primary key
);
alter table vei
    add column if not exists veides             varchar(40) not null default '',
    add column if not exists veiplaca           varchar(10) not null default '',
    add column if not exists veimotcod          integer,
    add column if not exists vei_capacidade     numeric(15,4),
    add column if not exists vei_volume         numeric(15,4),
    add column if not exists veiufplaca         varchar(10) not null default '',
    add column if not exists vei_rntc           varchar(50),
    add column if not exists veicategfrotacod   integer,
    add column if not exists veitipofrota       char(1),
    add column if not exists veiempparcod       integer,
    add column if not exists veimodelo          varchar(80),
    add column if not exists veirenavam         varchar(80),
    add column if not exists veichassi          varchar(80),
    add column if not exists veimaxqtdeentrega  integer,
    add column if not exists veimaxqtdepalet    integer,
    add column if not exists veicombustivel     integer,
    add column if not exists veiaditivo         varchar(80),
    add column if not exists veiativo           char(1) not null default 'A';
-- no two vehicles share plate and state, whatever their company
create unique index if not exists vei_placa_uf_un on vei (veiplaca, veiufplaca);
create index if not exists vei_des on vei (veides);
create index if not exists vei_veimotcod on vei (veimotcod);
create index if not exists vei_veicategfrotacod on vei (veicategfrotacod);

create table if not exists conferente (
    conferenteparcod  integer primary key references par (parcod),
    conferentecrcod   integer
);
create index if not exists conferente_conferentecrcod on conferente (conferentecrcod);
