-- The gatehouse: the services done with a vehicle (servicoportaria), the service trips
-- (portariaocorr) and one event per trip (portaria), for a loading ("C") or a service trip ("S").

create sequence if not exists servicoportaria_servportcod_seq;
create table if not exists servicoportaria (
    servportcod  integer primary key,
    servportdes  varchar(200) not null,
    servportvl   numeric(15,2) not null default 0
);

create sequence if not exists portariaocorr_portocorrcod_seq;
create table if not exists portariaocorr (
    portocorrcod           integer primary key,
    portocorrcadusuparcod  integer,
    portocorrcadhorario    timestamp,
    portocorraltusuparcod  integer,
    portocorralthorario    timestamp,
    portocorrempparcod     integer not null,
    portocorrdes           varchar(254) not null,
    portocorrsta           char(1) not null default 'A',
    portocorrveicod        integer not null,
    portocorrmotparcod     integer not null,
    portocorracao          text,
    portocorrobs           text,
    -- a service in use cannot be deleted
    portocorrservportcod   integer references servicoportaria (servportcod),
    portocorrservportvl    numeric(15,2)
);
create index if not exists portariaocorr_empresa on portariaocorr (portocorrempparcod, portocorrcod);
create index if not exists portariaocorr_servico on portariaocorr (portocorrservportcod);

create sequence if not exists portaria_portcod_seq;
create table if not exists portaria (
    portcod                integer primary key,
    portcadusuparcod       integer,
    portcadhorario         timestamp,
    portaltusuparcod       integer,
    portalthorario         timestamp,
    portempparcod          integer not null,
    portdes                varchar(120),
    portsta                char(1),
    porttipooper           char(1) not null check (porttipooper in ('C', 'S')),
    portcarcod             integer,
    portportocorrcod       integer references portariaocorr (portocorrcod),
    portveicod             integer,
    portmotparcod          integer,
    portsaidahorariolan    timestamp,
    portsaidahorario       timestamp,
    portsaidausuparcod     integer,
    portsaidakm            integer,
    portentradahorariolan  timestamp,
    portentradahorario     timestamp,
    portentradausuparcod   integer,
    portentradakm          integer,
    portsaidaobs           text,
    portentradaobs         text
);
-- one event per trip, whatever two stations do at once
create unique index if not exists portaria_carregamento_un on portaria (portcarcod) where porttipooper = 'C';
create unique index if not exists portaria_ocorrencia_un on portaria (portportocorrcod) where porttipooper = 'S';

-- the loadings the gatehouse still offers (either gatehouse column empty), by company
create index if not exists car_portaria_pendente on car (carempparcod, carcod desc)
    where carportariasaidahorariolan is null or carportariaentradahorariolan is null;

-- the invoices of a loading, as the shared loading dataset totals them
create index if not exists nf_carregamento_pv on nf (nfpvcarcod, nfempparcod);
