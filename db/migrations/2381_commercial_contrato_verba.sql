-- Verba contracts: the amount a supplier grants the company for a period, the supplier
-- invoices linked to each, and its uses; a money use discounts the supplier's open payable
-- documents (utilizacaodoc). Money in numeric.

create sequence if not exists contratoverba_contratoverbacod_seq;
create table if not exists contratoverba (
    contratoverbacod               integer primary key,
    contratoverbaempparcod         integer not null,
    contratoverbaforparcod         integer,
    contratoverbatipoverba         varchar(40),
    contratoverbavalortotal        numeric(15,2) not null default 0,
    contratoverbadtinicio          date,
    contratoverbadtfim             date,
    contratoverbadtpag             date,
    contratoverbafinalidade        varchar(50),
    contratoverbamargemcompensada  varchar(5),
    contratoverbastatus            varchar(10) not null default 'Ativa',
    contratoverbadistri_cod        integer,
    contratoverbarepdes            char(150),
    contratoverbarepcnpjcpf        char(18),
    contratoverbaobs               text,
    contratoverbadocanexo          text
);
create index if not exists contratoverba_fornecedor_ix on contratoverba (contratoverbaforparcod);

create table if not exists utilizacaonota (
    utilizacaonotacontrverbacod  integer not null references contratoverba (contratoverbacod) on delete cascade,
    utilizacaonotanfcod          integer not null,
    utilizacaonotanfnum          integer,
    utilizacaonotanfserie        varchar(3),
    utilizacaonotanfparcod       integer,
    primary key (utilizacaonotacontrverbacod, utilizacaonotanfcod)
);

create sequence if not exists utilizacaoverba_utilizacaoverbacod_seq;
create table if not exists utilizacaoverba (
    utilizacaoverbacod             integer primary key,
    utilizacaoverbacontrverbacod   integer not null references contratoverba (contratoverbacod),
    utilizacaoverbanfcod           integer not null default 0,
    utilizacaoverbavalorutilizado  numeric(15,2) not null default 0,
    utilizacaoverbatipouso         varchar(20),
    utilizacaoverbadtutilizacao    timestamp,
    utilizacaoverbafunparcod       integer,
    utilizacaoverbaobs             varchar(254),
    utilizacaoverbasta             varchar(2) not null default 'LA',
    utilizacaoverbadtlan           date,
    utilizacaoverbadtsta           date
);
create index if not exists utilizacaoverba_contrato_ix on utilizacaoverba (utilizacaoverbacontrverbacod);

create sequence if not exists utilizacaodoc_utilizacaodoccod_seq;
create table if not exists utilizacaodoc (
    utilizacaodoccod                 integer primary key,
    utilizacaodocutilizacaoverbacod  integer not null references utilizacaoverba (utilizacaoverbacod),
    utilizacaodocdoccod              integer not null,
    utilizacaodocvalor               numeric(15,2) not null
);
create index if not exists utilizacaodoc_uso_ix on utilizacaodoc (utilizacaodocutilizacaoverbacod);
