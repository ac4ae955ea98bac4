-- Fleet services: the types (tipo_servico) and the services registered per company (servico),
-- at most one open ("LA") service of a type in a company.

create sequence if not exists seq_tservico;
create table if not exists tipo_servico (
    tservcod  integer primary key,
    tservdes  varchar(254)
);

create sequence if not exists seq_servico;
create table if not exists servico (
    servempparcod  integer not null,
    servcod        integer not null,
    servforparcod  integer,
    servsta        varchar(2) not null default 'LA',
    -- a type in use cannot be deleted
    servtservcod   integer not null references tipo_servico (tservcod),
    servdtlanc     timestamp not null,
    servdtreal     timestamp,
    servkmlanc     numeric(15,2) not null,
    servkmreal     numeric(15,2),
    servfunparcod  integer,
    serv_sta_obs   varchar(254),
    primary key (servcod, servempparcod)
);
create unique index if not exists servico_tipo_aberto_un on servico (servempparcod, servtservcod) where servsta = 'LA';
