-- Entry tax groups: the ICMS, substitution and CFOP values of a purchase; codes from seq_gtentr.
create sequence if not exists seq_gtentr;
select setval('seq_gtentr', greatest((select coalesce(max(gtentrcod), 0) from gtentr), 1),
              (select coalesce(max(gtentrcod), 0) from gtentr) > 0);
alter table gtentr alter column gtentr_des type varchar(254);
alter table gtentr
    add column if not exists gtentr_pauta                   numeric(15,4),
    add column if not exists gtentr_aliqicms                numeric(15,4),
    add column if not exists gtentr_percrbcicms             numeric(15,4),
    add column if not exists gtentr_isento                  char(1) not null default 'N',
    add column if not exists gtentr_cfopcod                 integer,
    add column if not exists gtentr_cst                     varchar(4),
    add column if not exists gtentr_modbcicms               integer,
    add column if not exists gtentr_aliqicmsret             numeric(15,4),
    add column if not exists gtentr_aliqiva                 numeric(15,4),
    add column if not exists gtentr_percrbcicmsret          numeric(15,4),
    add column if not exists gtentr_pautaret                numeric(15,4),
    add column if not exists gtentr_modbcicmsret            integer,
    add column if not exists gtentr_legenda                 varchar(10),
    add column if not exists gtentr_perc_desconto_isencao   numeric(15,4),
    add column if not exists gtentr_mens                    varchar(250),
    add column if not exists gtentr_escrita                 varchar(1),
    add column if not exists gtentr_aliqipi                 numeric(15,4);

-- Entry taxation per company, product and supplier: how a purchase of that supplier is taxed
-- for that product. A rule whose values were all cleared is removed, never kept empty.
create table if not exists tribentr (
    tribentrempparcod     integer not null,
    tribentrprocod        integer not null,
    tribentrforparcod     integer not null,
    tribentropnfcod       integer,
    tribentraliqicms      numeric(15,4),
    tribentraliqicmsenef  numeric(15,4),
    tribentraliqicmsst    numeric(15,4),
    tribentriva           numeric(15,4),
    tribentrcfopcod       integer,
    tribentrcsticms       varchar(4),
    primary key (tribentrempparcod, tribentrprocod, tribentrforparcod)
);
create index if not exists tribentr_produto_ix on tribentr (tribentrprocod);
