-- Production orders whole: the order (company, status among 'AA' open, 'SP' open and printed,
-- 'PD' produced, 'EX' excluded, audit, action, remarks, basket proposal), its items counted in
-- compositions (ordered, produced, lost, finished units per composition and the four costs of
-- one composition), the raw materials of an item with their costs and basket values, the cost
-- items of an item, the compositions produced into each lot and the history of production
-- entries. Quantities and costs are numeric. Codes from op_opcod_seq; the order keeps its own
-- code as key (one sequence for every company).
--
-- Basket proposals whole: the header (description, price book, customer registered or not,
-- payment plan, charge type, reference basket, approval mode, value, discount, sale value,
-- observations and the scheduled date) and its items (product, unit price, quantity in one
-- basket, discount and unit sale price). Codes from cbprop_cbpropcod_seq.
create sequence if not exists op_opcod_seq;
create table if not exists op (
    opcod  integer primary key
);
alter table op
    add column if not exists opempparcod     integer,
    add column if not exists opsta           varchar(2),
    add column if not exists opcadusuparcod  integer,
    add column if not exists opcadhorario    timestamp,
    add column if not exists opaltusuparcod  integer,
    add column if not exists opalthorario    timestamp,
    add column if not exists opacao          text,
    add column if not exists opobs           text,
    add column if not exists opobsentrada    text,
    add column if not exists opcbpropcod     integer;
update op set opsta = 'AA' where opsta is null;
alter table op alter column opsta set default 'AA';
alter table op alter column opsta set not null;
do $$
begin
    if not exists (select 1 from pg_constraint where conname = 'op_opsta_check') then
        alter table op add constraint op_opsta_check check (opsta in ('AA', 'SP', 'PD', 'EX')) not valid;
    end if;
end $$;
create index if not exists op_opcbpropcod_idx on op (opcbpropcod);
create index if not exists op_empresa_status_idx on op (opempparcod, opsta);

create table if not exists opi (
    opiopcod    integer not null references op (opcod),
    opiprocod   integer not null,
    opiqtde     numeric(14,4) not null default 0,
    opiqtdeate  numeric(14,4) not null default 0,
    primary key (opiopcod, opiprocod)
);
alter table opi
    add column if not exists opiqtdeperda         numeric(14,4) not null default 0,
    add column if not exists opiproacabqtde       numeric(14,4) not null default 1,
    add column if not exists opicustocompra       numeric(16,6),
    add column if not exists opicustoreal         numeric(16,6),
    add column if not exists opicustomediocompra  numeric(16,6),
    add column if not exists opicustomedioreal    numeric(16,6);
do $$
begin
    if not exists (select 1 from pg_constraint where conname = 'opi_opiproacabqtde_check') then
        alter table opi add constraint opi_opiproacabqtde_check check (opiproacabqtde > 0) not valid;
    end if;
end $$;

create table if not exists opimp (
    opimpopiopcod   integer not null,
    opimpopiprocod  integer not null,
    opimpprocod     integer not null,
    opimpqtde       numeric(14,4) not null default 0,
    primary key (opimpopiopcod, opimpopiprocod, opimpprocod),
    foreign key (opimpopiopcod, opimpopiprocod) references opi (opiopcod, opiprocod)
);
alter table opimp
    add column if not exists opimpcustocompra       numeric(16,6),
    add column if not exists opimpcustoreal         numeric(16,6),
    add column if not exists opimpcustomediocompra  numeric(16,6),
    add column if not exists opimpcustomedioreal    numeric(16,6),
    add column if not exists opimpreprocesso        char(1) not null default 'S',
    add column if not exists opimpvl                numeric(14,2),
    add column if not exists opimppercdesc          numeric(10,4),
    add column if not exists opimpvlven             numeric(16,6);
-- the reservation of a product sums the open orders' materials of that product
create index if not exists opimp_opimpprocod_idx on opimp (opimpprocod);

create table if not exists opiicp (
    opiicpopiopcod   integer not null,
    opiicpopiprocod  integer not null,
    opiicpicpcod     integer not null,
    opiicpicpv       numeric(16,6) not null default 0,
    primary key (opiicpopiopcod, opiicpopiprocod, opiicpicpcod),
    foreign key (opiicpopiopcod, opiicpopiprocod) references opi (opiopcod, opiprocod)
);

create table if not exists opilote (
    opilotecadusuparcod  integer,
    opilotecadhorario    timestamp,
    opilotealtusuparcod  integer,
    opilotealthorario    timestamp,
    opiloteopempparcod   integer,
    opiloteopcod         integer not null,
    opiloteprocod        integer not null,
    opiloteuvecod        integer not null,
    opiloteuvedes        varchar(60),
    opiloteuveun         varchar(10),
    opiloteuvemult       numeric(14,4),
    opilotelotecod       integer not null,
    opiloteqtde          numeric(14,4) not null default 0,
    primary key (opiloteopcod, opiloteprocod, opiloteuvecod, opilotelotecod)
);

create table if not exists opmv (
    opmvcod            bigserial primary key,
    opmvcadusuparcod   integer,
    opmvcadhorario     timestamp,
    opmvopcod          integer not null,
    opmvprocod         integer not null,
    opmvqtde           numeric(14,4) not null default 0,
    opmvqtdeperda      numeric(14,4) not null default 0
);
create index if not exists opmv_ordem_idx on opmv (opmvopcod, opmvprocod);

create sequence if not exists cbprop_cbpropcod_seq;
create table if not exists cbprop (
    cbpropcod  integer primary key
);
alter table cbprop
    add column if not exists cbpropdes           varchar(100) not null default '',
    add column if not exists cbpropcadusuparcod  integer,
    add column if not exists cbpropcadhorario    timestamp,
    add column if not exists cbpropaltusuparcod  integer,
    add column if not exists cbpropalthorario    timestamp,
    add column if not exists cbpropacao          text,
    add column if not exists cbpropsta           char(2) not null default 'P',
    add column if not exists cbproplpcod         integer,
    add column if not exists cbpropcadcli        char(1) not null default 'N',
    add column if not exists cbpropcliparcod     integer,
    add column if not exists cbpropclinome       varchar(80),
    add column if not exists cbpropclicnpj       varchar(18),
    add column if not exists cbpropcliuf         char(2),
    add column if not exists cbpropclimuncod     integer,
    add column if not exists cbpropecliemail     varchar(80),
    add column if not exists cbpropclifone       varchar(15),
    add column if not exists cbpropclicontato    varchar(80),
    add column if not exists cbpropplpgcod       integer,
    add column if not exists cbproptccod         integer,
    add column if not exists cbpropcadpro        char(1) not null default 'A',
    add column if not exists cbpropcbprocod      integer,
    add column if not exists cbpropobs           varchar(254),
    add column if not exists cbpropvl            numeric(14,2) not null default 0,
    add column if not exists cbproppercdesc      numeric(10,4) not null default 0,
    add column if not exists cbpropvlven         numeric(14,2) not null default 0,
    add column if not exists cbpropobssep        text,
    add column if not exists cbpropdtprog        timestamp,
    add column if not exists cbpropobsnf         text;
do $$
begin
    if not exists (select 1 from pg_constraint where conname = 'cbprop_cbpropsta_check') then
        alter table cbprop add constraint cbprop_cbpropsta_check check (trim(cbpropsta) in ('P', 'A')) not valid;
    end if;
end $$;
create index if not exists cbprop_cbpropdes_idx on cbprop (cbpropdes);

create table if not exists cbpropi (
    cbpropicbpropcod  integer not null references cbprop (cbpropcod),
    cbpropiprocod     integer not null,
    cbpropivl         numeric(14,2) not null default 0,
    cbpropiqtde       numeric(14,3) not null default 0,
    cbpropipercdesc   numeric(10,4) not null default 0,
    cbpropivlven      numeric(16,6) not null default 0,
    primary key (cbpropicbpropcod, cbpropiprocod)
);
