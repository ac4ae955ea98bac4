-- Import cost proposals (purchase orders, import and other entries): header, items and
-- expenses, completing the least form the sales orders read, and the three parameter tables
-- of the landed-cost rules: expense and fee kinds, the Siscomex scale and the freight bands
-- of the supplier zones.
create sequence if not exists pi_picod_seq;
select setval('pi_picod_seq', greatest(coalesce((select max(picod) from pi), 0), 1),
              coalesce((select max(picod) from pi), 0) > 0);

alter table pi
    add column if not exists piparcod        integer,
    add column if not exists pinumproc       varchar(60),
    add column if not exists picadusuparcod  integer,
    add column if not exists pialtusuparcod  integer,
    add column if not exists pialthorario    timestamp,
    add column if not exists pivldolar       numeric(15,6),
    add column if not exists pivldolarfrete  numeric(15,6),
    add column if not exists piptax          numeric(9,4),
    add column if not exists pidolarptax     numeric(15,6),
    add column if not exists pitaxafuel      numeric(9,4),
    add column if not exists piadicao        integer,
    add column if not exists pitaxaorigem    numeric(15,2),
    add column if not exists pitaxaforn      numeric(15,2),
    add column if not exists pivlpro         numeric(15,2),
    add column if not exists pibcicms        numeric(15,2),
    add column if not exists pivlicms        numeric(15,2),
    add column if not exists pivlfrete       numeric(15,4),
    add column if not exists pivldesc        numeric(15,2),
    add column if not exists pivlisento      numeric(15,2),
    add column if not exists pivloutrasdesp  numeric(15,2),
    add column if not exists pivlipi         numeric(15,2),
    add column if not exists pibcicmsst      numeric(15,2),
    add column if not exists pivlicmsst      numeric(15,2),
    add column if not exists pivlseguro      numeric(15,4),
    add column if not exists pivloutros      numeric(15,2),
    add column if not exists pivol           numeric(15,4),
    add column if not exists pinumvol        numeric(15,4),
    add column if not exists pitipofrete     varchar(1) not null default 'C',
    add column if not exists pipesobruto     numeric(15,4),
    add column if not exists pipesoliq       numeric(15,4),
    -- raised by every save: a save of a proposal read before another save is refused
    add column if not exists piversao        integer not null default 0;
alter table pi alter column picod set default nextval('pi_picod_seq');
-- a quotation number may carry letters
alter table pi alter column pinum type varchar(30) using pinum::varchar;
create index if not exists pi_emp_forn on pi (piempparcod, piparcod);

alter table pii
    add column if not exists piipiempparcod        integer,
    add column if not exists piipiparcod           integer,
    add column if not exists piiuvecod             integer not null default 0,
    add column if not exists piiseq                integer,
    add column if not exists piiuvedes             varchar(60),
    add column if not exists piiuveun              varchar(10),
    add column if not exists piiuvemult            numeric(15,4),
    add column if not exists piivlunit             numeric(18,8),
    add column if not exists piivltabunit          numeric(18,8),
    add column if not exists piivl                 numeric(15,2) not null default 0,
    add column if not exists piiforparcod          integer,
    add column if not exists piivlfrete            numeric(15,2) not null default 0,
    add column if not exists piialiqfrete          numeric(9,4),
    add column if not exists piivlmarinhamerc      numeric(15,2),
    add column if not exists piitaxaforn           numeric(15,2),
    add column if not exists piitaxaorigem         numeric(15,2),
    add column if not exists piiimpaliqii          numeric(9,4),
    add column if not exists piiimpbcii            numeric(15,2),
    add column if not exists piiimpvlii            numeric(15,2),
    add column if not exists piialiqipi            numeric(9,4),
    add column if not exists piibcipi              numeric(15,2),
    add column if not exists piivlipi              numeric(15,2) not null default 0,
    add column if not exists piialiqpis            numeric(9,4),
    add column if not exists piibcpis              numeric(15,2),
    add column if not exists piivlpis              numeric(15,2),
    add column if not exists piialiqcofins         numeric(9,4),
    add column if not exists piibccofins           numeric(15,2),
    add column if not exists piivlcofins           numeric(15,2),
    add column if not exists piialiqicms           numeric(9,4),
    add column if not exists piibcicms             numeric(15,2) not null default 0,
    add column if not exists piivlicms             numeric(15,2),
    add column if not exists piiimpvlsiscomex      numeric(15,2),
    add column if not exists piivlseguro           numeric(15,6),
    add column if not exists piivlisento           numeric(15,2),
    add column if not exists piivloutros           numeric(15,2),
    add column if not exists piivloutrasdesp       numeric(15,2) not null default 0,
    add column if not exists piivldespnrat         numeric(15,2),
    add column if not exists piivloutrasdespforn   numeric(15,2),
    add column if not exists piivldesc             numeric(15,2),
    add column if not exists pii_periodo_armazenagem integer,
    add column if not exists piivlarmazenagem      numeric(15,2),
    add column if not exists piitaxadestbrl        numeric(15,2),
    add column if not exists piiasstecnica         numeric(15,2),
    add column if not exists piivlfreteporto       numeric(15,2),
    add column if not exists piivlfretecliente     numeric(15,2),
    add column if not exists piitaxabancaria       numeric(15,2),
    add column if not exists piiaprovcredicms      varchar(1),
    add column if not exists piiaprovcredipi       varchar(1),
    add column if not exists piiaprovcredpiscofins varchar(1),
    add column if not exists piicstcod             varchar(3),
    add column if not exists piicfopcod            integer,
    add column if not exists piicstipicod          varchar(2),
    add column if not exists piicstpiscofinscod    varchar(3),
    add column if not exists piiimpcodexportador   varchar(60),
    add column if not exists piiimpufdesembaraco   varchar(2),
    add column if not exists piiimplocaldesembaraco varchar(40),
    add column if not exists piiimpdtdesembaraco   date,
    add column if not exists piicadusuparcod       integer,
    add column if not exists piicadhorario         timestamp,
    add column if not exists piialtusuparcod       integer,
    add column if not exists piialthorario         timestamp,
    add column if not exists piibcicmsst           numeric(15,2) not null default 0,
    add column if not exists piivlicmsst           numeric(15,2),
    add column if not exists piiimpvliof           numeric(15,2),
    add column if not exists piivldespaduaneira    numeric(15,2),
    add column if not exists piiimpnumadicao       integer,
    add column if not exists piialiqiva            numeric(9,4),
    add column if not exists piivldesprat          numeric(15,2),
    add column if not exists piibcqtpis            numeric(15,4),
    add column if not exists piibcqtcofins         numeric(15,4),
    add column if not exists piivlpautaicms        numeric(15,4),
    add column if not exists piivlpautaicmsst      numeric(15,4),
    add column if not exists piivlpautaipi         numeric(15,4),
    add column if not exists piivlpautapis         numeric(15,4),
    add column if not exists piivlpautacofins      numeric(15,4),
    add column if not exists piipercredbcicms      numeric(9,4),
    add column if not exists piipercredbcicmsst    numeric(9,4),
    add column if not exists piialiqicmsst         numeric(9,4),
    -- written by f_calcular_custo_pii only
    add column if not exists piicustocompra        numeric(18,6),
    add column if not exists piicustoreal          numeric(18,6),
    add column if not exists piivlvensug           numeric(18,6);
-- the save keeps one row per product and packaging; older proposals typed for the sales
-- orders may repeat a product
create index if not exists pii_chave on pii (piipicod, piiprocod, piiuvecod);

create table if not exists pitop (
    pitopcod integer primary key
);
alter table pitop
    add column if not exists pitopdes                  varchar(60) not null default '',
    add column if not exists pitoptipo                 varchar(30),
    add column if not exists pitopperc                 numeric(9,4),
    add column if not exists pitoppercpeso             numeric(15,4),
    add column if not exists pitopvlmin                numeric(15,2),
    add column if not exists pitop_periodo_armazenagem integer;

create table if not exists piod (
    piodpicod integer not null references pi (picod) on delete cascade,
    piodcod   integer not null,
    primary key (piodpicod, piodcod)
);
alter table piod
    add column if not exists piodpiempparcod integer,
    add column if not exists piodpiparcod    integer,
    add column if not exists piodtopcod      integer references pitop (pitopcod),
    add column if not exists piodvldolar     numeric(15,6),
    add column if not exists piodvc          numeric(15,2) not null default 0,
    add column if not exists pioddlan        timestamp,
    add column if not exists pioddvenc       date,
    add column if not exists piodforparcod   integer,
    add column if not exists piodopnfcod     integer,
    add column if not exists piodtccod       integer,
    add column if not exists piodobs         varchar(254);

create table if not exists siscomex (
    sisadicao integer primary key,
    sisvalor  numeric(15,2) not null default 0
);

create table if not exists zona_frete (
    zona_fretezonacod integer not null references zona (zonacod),
    zona_fretecod     integer not null,
    primary key (zona_fretezonacod, zona_fretecod)
);
alter table zona_frete
    add column if not exists zona_fretepesoini numeric(15,4) not null default 0,
    add column if not exists zona_fretepesofim numeric(15,4) not null default 0,
    add column if not exists zona_fretevalor   numeric(15,2) not null default 0;
