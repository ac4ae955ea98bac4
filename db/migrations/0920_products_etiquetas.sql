-- Label layouts of the thermal label printers: the layout (the view that feeds it, the
-- printer language and where the bytes go, the labels side by side) and its three element
-- lists (texts, bar codes, boxes), positions in tenths of a millimetre.

create sequence if not exists seq_layetiq;
create table if not exists layetiq (
    lecod          integer not null,
    leempparcod    integer not null,
    ledes          varchar(254) not null,
    letipo         integer not null default 0,
    leview         varchar(254) not null,
    lemodelo       integer not null default 0,
    leporta        varchar(254) not null,
    lecolunas      integer not null default 1,
    le_dif_colunas integer not null default 0,
    primary key (leempparcod, lecod)
);
create unique index if not exists layetiq_lecod_un on layetiq (lecod);

create table if not exists layetiq_it (
    itempparcod       integer not null,
    itlecod           integer not null,
    itcampo           varchar(254) not null,
    itorientacao      integer not null default 0,
    itfonte           integer not null default 0,
    itmultiplicadorh  integer not null default 1,
    itmultiplicadorv  integer not null default 1,
    itvertical        integer not null default 0,
    ithorizontal      integer not null default 0,
    itsubfonte        integer not null default 0,
    itimprimirreverso varchar(1) not null default 'N',
    primary key (itempparcod, itlecod, itcampo),
    foreign key (itempparcod, itlecod) references layetiq (leempparcod, lecod) on delete cascade
);

create table if not exists layetiq_icb (
    icbempparcod         integer not null,
    icblecod             integer not null,
    icbcampo             varchar(254) not null,
    icborientacao        integer not null default 0,
    icbtipobarras        varchar(254) not null default 'E30',
    icblargurabarralarga integer not null default 2,
    icblargurabarrafina  integer not null default 1,
    icbvertical          integer not null default 0,
    icbhorizontal        integer not null default 0,
    icbalturacodbarras   integer not null default 0,
    icbexibecodigo       varchar(1) not null default 'S',
    primary key (icbempparcod, icblecod, icbcampo),
    foreign key (icbempparcod, icblecod) references layetiq (leempparcod, lecod) on delete cascade
);

create table if not exists layetiq_icx (
    icxempparcod           integer not null,
    icxlecod               integer not null,
    icxnum                 integer not null,
    icxvertical            integer not null default 0,
    icxhorizontal          integer not null default 0,
    icxlargura             integer not null default 0,
    icxaltura              integer not null default 0,
    icxespessuravertical   integer not null default 1,
    icxespessurahorizontal integer not null default 1,
    primary key (icxempparcod, icxlecod, icxnum),
    foreign key (icxempparcod, icxlecod) references layetiq (leempparcod, lecod) on delete cascade
);
