-- Stock per company and product, and the daily stock snapshot taken at start-up.
create table est (
    estempparcod   integer not null,
    estprocod      integer not null,
    estqtde        numeric(15,4) not null default 0,
    estqtdecont    numeric(15,4) not null default 0,
    estqtdebloq    numeric(15,4) not null default 0,
    estqtderes     numeric(15,4) not null default 0,
    estqtdepend    numeric(15,4) not null default 0,
    estqtdediverg  numeric(15,4) not null default 0,
    estcustocompra numeric(15,6) not null default 0,
    estcustoreal   numeric(15,6) not null default 0,
    primary key (estempparcod, estprocod)
);

create sequence if not exists estfech_estfechcod_seq;
create table estfech (
    estfechcod         integer primary key default nextval('estfech_estfechcod_seq'),
    estfechcadusuparcod integer,
    estfechcadhorario  timestamp not null,
    estfechacao        varchar(30) not null,
    estfechempparcod   integer not null,
    estfechdt          date not null,
    estfechsta         char(2) not null default 'AA'
);
-- one daily snapshot per company and day, whatever the number of workstations starting
create unique index estfech_diario_un on estfech (estfechempparcod, estfechdt) where estfechacao = 'INSERT DIARIO';

create table estfechi (
    estfechiestfechcod  integer not null references estfech (estfechcod) on delete cascade,
    estfechiprocod      integer not null,
    estfechiqtde        numeric(15,4) not null default 0,
    estfechiqtdecont    numeric(15,4) not null default 0,
    estfechicustocompra numeric(15,6) not null default 0,
    estfechicustoreal   numeric(15,6) not null default 0,
    primary key (estfechiestfechcod, estfechiprocod)
);
