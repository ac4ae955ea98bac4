-- Service invoices: the header (serv), its services (servi) and its negotiated instalments
-- (servplpg). The settlement and the loadings made the least form of serv; this adds the
-- rest. Money and quantities are numeric.
create sequence if not exists serv_servcod_seq;
create table if not exists serv (
    servcod  integer primary key default nextval('serv_servcod_seq')
);
alter table serv
    add column if not exists servcadusuparcod    integer,
    add column if not exists servaltusuparcod    integer,
    add column if not exists servalthorario      timestamp,
    add column if not exists servacao            text,
    add column if not exists servnumped          integer not null default 0,
    add column if not exists servcol             integer,
    add column if not exists servvldesc          numeric(15,2) not null default 0,
    add column if not exists servveicod          integer,
    add column if not exists servtranspcod       integer,
    add column if not exists servtipofrete       char(1) not null default '0',
    add column if not exists servnfserie         varchar(2),
    add column if not exists servdtemi           date,
    add column if not exists servdtlanc          date,
    add column if not exists servareatrabalhada  numeric(15,4) not null default 0,
    add column if not exists servhoratrabalhada  numeric(15,4) not null default 0,
    add column if not exists serv_cc_id          integer,
    add column if not exists serv_conta_id       integer,
    add column if not exists servobs             text,
    add column if not exists servvlicms          numeric(15,2) not null default 0,
    add column if not exists servbcicms          numeric(15,2) not null default 0,
    add column if not exists servvlicmsst        numeric(15,2) not null default 0,
    add column if not exists servbcicmsst        numeric(15,2) not null default 0,
    add column if not exists servdtentsai        date,
    add column if not exists servcodconsumo      varchar(2),
    add column if not exists servcodtipoligacao  integer,
    add column if not exists servcodgrupotensao  varchar(2),
    add column if not exists servnfsubserie      varchar(10),
    add column if not exists servmodelo          varchar(10);
create index if not exists serv_cliente on serv (servcliparcod);
create index if not exists serv_situacao on serv (servempparcod, servsta);

create table if not exists servi (
    serviservempparcod  integer not null,
    serviservcod        integer not null,
    serviproservcod     integer not null,
    primary key (serviservempparcod, serviservcod, serviproservcod)
);
alter table servi
    add column if not exists servicadusuparcod       integer,
    add column if not exists servicadhorario         timestamp,
    add column if not exists servialtusuparcod       integer,
    add column if not exists servialthorario         timestamp,
    add column if not exists serviacao               text,
    add column if not exists serviqtde               numeric(15,4) not null default 0,
    add column if not exists servivltotal            numeric(15,2) not null default 0,
    add column if not exists serviobs                varchar(254),
    add column if not exists serviprestcod           integer,
    add column if not exists servdtlanc              date,
    add column if not exists serviarea               numeric(15,4) not null default 0,
    add column if not exists servicnae               char(15),
    add column if not exists servicodtribmun         char(10),
    add column if not exists servicoditemlistaserv   char(20),
    add column if not exists servialiqissqn          numeric(15,4) not null default 0,
    add column if not exists servibasecalc           numeric(15,2) not null default 0,
    add column if not exists servivlissqn            numeric(15,2) not null default 0,
    add column if not exists servicfopcod            integer,
    add column if not exists servicstcod             varchar(3),
    add column if not exists servicstpiscofinscod    varchar(3),
    add column if not exists servialiqpis            numeric(15,4) not null default 0,
    add column if not exists servivlpautapis         numeric(15,4) not null default 0,
    add column if not exists servibcpis              numeric(15,2) not null default 0,
    add column if not exists servibcqtpis            numeric(15,4) not null default 0,
    add column if not exists servivlpis              numeric(15,2) not null default 0,
    add column if not exists servialiqcofins         numeric(15,4) not null default 0,
    add column if not exists servivlpautacofins      numeric(15,4) not null default 0,
    add column if not exists servibccofins           numeric(15,2) not null default 0,
    add column if not exists servibcqtcofins         numeric(15,4) not null default 0,
    add column if not exists servivlcofins           numeric(15,2) not null default 0,
    add column if not exists servibcicms             numeric(15,2) not null default 0,
    add column if not exists servialiqicms           numeric(15,4) not null default 0,
    add column if not exists servivlicms             numeric(15,2) not null default 0,
    add column if not exists servibcicmsst           numeric(15,2) not null default 0,
    add column if not exists servialiqicmsst         numeric(15,4) not null default 0,
    add column if not exists servivlicmsst           numeric(15,2) not null default 0;
create index if not exists servi_servico on servi (serviservcod);

create table if not exists servplpg (
    servplpgpvcod  integer not null,
    servplpgparc   integer not null,
    primary key (servplpgpvcod, servplpgparc)
);
alter table servplpg
    add column if not exists servplpgtccod   integer,
    add column if not exists servplpgv       numeric(15,2) not null default 0,
    add column if not exists servplpgdtvenc  date;
