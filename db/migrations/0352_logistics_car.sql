-- Loadings: every column of the loading record, its code sequence, its number per company and
-- its status history.

alter table car
    add column if not exists carnum                        integer,
    add column if not exists carcadusuparcod               integer,
    add column if not exists carcadhorario                 timestamp,
    add column if not exists caraltusuparcod               integer,
    add column if not exists caralthorario                 timestamp,
    add column if not exists caracao                       text,
    add column if not exists cartmecod                     integer,
    add column if not exists cartf                         varchar(2),
    add column if not exists carveicod                     integer,
    add column if not exists carmotparcod                  integer,
    add column if not exists carparcod                     integer,
    add column if not exists cartranspparcod               integer,
    add column if not exists carconferenteparcod           integer,
    add column if not exists carobs                        varchar(254),
    add column if not exists car_conf_cega_liberado        char(1) not null default 'N',
    add column if not exists carportariasaidahorariolan    timestamp,
    add column if not exists carportariaentradahorariolan  timestamp;
alter table car alter column carsta set default 'MT';

-- Codes run over all companies from one sequence; loadings already stored keep theirs.
create sequence if not exists car_carcod_seq;
select setval('car_carcod_seq', greatest((select max(carcod) from car), 0) + 1, false);
alter table car alter column carcod set default nextval('car_carcod_seq');
create unique index if not exists car_carcod_un on car (carcod);

-- Numbers run per company: loadings stored without one get theirs in the order of their codes.
update car c set carnum = n.numero
  from (select carcod, carempparcod,
               coalesce((select max(carnum) from car x where x.carempparcod = car.carempparcod), 0)
               + row_number() over (partition by carempparcod order by carcod) as numero
          from car where carnum is null) n
 where c.carcod = n.carcod and c.carempparcod = n.carempparcod;
create unique index if not exists car_empresa_numero_un on car (carempparcod, carnum);
create index if not exists car_empresa_status on car (carempparcod, carsta);
create index if not exists car_carveicod on car (carveicod);
create index if not exists car_carmotparcod on car (carmotparcod);
create index if not exists car_carconferenteparcod on car (carconferenteparcod);

-- Status history: a row is open while carsdhf is empty.
create sequence if not exists seq_cars;
create table if not exists cars (
    carscod           integer primary key default nextval('seq_cars'),
    carscarcod        integer not null,
    carscarempparcod  integer not null,
    carscarsta        varchar(2) not null,
    carsdhi           timestamp not null,
    carsdhf           timestamp,
    carsobs           text not null default '',
    carsparcod        integer
);
alter sequence seq_cars owned by cars.carscod;
create index if not exists cars_carregamento on cars (carscarcod, carscarempparcod, carscarsta);
create index if not exists cars_empresa on cars (carscarempparcod);
create index if not exists cars_status on cars (carscarsta, carsdhi);
