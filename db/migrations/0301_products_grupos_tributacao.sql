-- Tax groups: the ICMS treatment for contributors, non-contributors and the fiscal printer,
-- substitution tax, FCP, Simples Nacional, ISSQN and IBS/CBS settings, CFOPs, CSTs and
-- benefits, plus the older ICMS columns that client-side invoicing still reads. Rates are
-- numeric. Keys come from seq_gt.
alter table gt alter column gtdes type varchar(100);
alter table gt
    add column if not exists gtmensagem               varchar(254),
    add column if not exists gtmodalidbcicms          integer,
    add column if not exists gtaliqicms               numeric(15,4),
    add column if not exists gtpercredbc              numeric(15,4),
    add column if not exists gtaliqefet               numeric(15,4),
    add column if not exists gtisento                 char(1) not null default 'N',
    add column if not exists gtperccredicmsbenef      numeric(15,4),
    add column if not exists gtfcpaliqicms            numeric(15,4),
    add column if not exists gtbenefredaliqentrada    numeric(15,4),
    add column if not exists gtbenefredaliqsaida      numeric(15,4),
    add column if not exists gtstmodalidbcicms        integer,
    add column if not exists gtstaliqicms             numeric(15,4),
    add column if not exists gtstiva                  numeric(15,4),
    add column if not exists gtstpercredbc            numeric(15,4),
    add column if not exists gtfcpaliqicmsst          numeric(15,4),
    add column if not exists gtcsosncod               integer,
    add column if not exists gtperccredicmssn         numeric(15,4),
    add column if not exists gtcfopcod                integer,
    add column if not exists gtcstcod                 varchar(4),
    add column if not exists gt_ben_id                integer,
    add column if not exists gtncontribmodalidbcicms  integer,
    add column if not exists gtncontribaliqicms       numeric(15,4),
    add column if not exists gtncontribpercredbc      numeric(15,4),
    add column if not exists gtncontribaliqefet       numeric(15,4),
    add column if not exists gtncontribcfopcod        integer,
    add column if not exists gtncontribcstcod         varchar(4),
    add column if not exists gtncontribcsosncod       integer,
    add column if not exists gtncontribperccredicmssn numeric(15,4),
    add column if not exists gt_ben_id_nao_contr      integer,
    add column if not exists gtecfaliqicms            numeric(15,4),
    add column if not exists gtecfletraaliqpdv        varchar(4),
    add column if not exists gtecfcfopcod             integer,
    add column if not exists gtecfcstcod              varchar(4),
    add column if not exists gtaliqissqn              numeric(15,4),
    add column if not exists gtibsaliquf              numeric(15,4),
    add column if not exists gtibspercreduf           numeric(15,4),
    add column if not exists gtibsaliqmun             numeric(15,4),
    add column if not exists gtibspercredmun          numeric(15,4),
    add column if not exists gtcbsaliq                numeric(15,4),
    add column if not exists gtcbspercred             numeric(15,4),
    add column if not exists gtclasstribcod           varchar(6),
    add column if not exists gtlegenda                varchar(10),
    add column if not exists gtpercdescisencaocond    numeric(15,4),
    -- the older ICMS set
    add column if not exists gtpauta                  numeric(15,4),
    add column if not exists gtpercrbcicms            numeric(15,4),
    add column if not exists gtpautaret               numeric(15,4),
    add column if not exists gtaliqicmsret            numeric(15,4),
    add column if not exists gtaliqiva                numeric(15,4),
    add column if not exists gtcst                    varchar(4),
    add column if not exists gtpercrbcicmsret         numeric(15,4),
    add column if not exists gtpautancontricms        numeric(15,4),
    add column if not exists gtpercrbcicmsncontricms  numeric(15,4),
    add column if not exists gtaliqicmsncontricms     numeric(15,4),
    add column if not exists gtcstncontricms          varchar(4),
    add column if not exists gtcfopncontricms         integer,
    add column if not exists gt_perc_desconto_isencao numeric(15,4),
    add column if not exists gtmodbcicms              integer,
    add column if not exists gtmodbcicmsncontr        integer,
    add column if not exists gtmodbcicmsret           integer,
    add column if not exists gtmodbcicmsretncontr     integer,
    add column if not exists gtpautaretncontr         numeric(15,4),
    add column if not exists gtaliqicmsretncontr      numeric(15,4),
    add column if not exists gtpercrbcicmsretncontr   numeric(15,4),
    add column if not exists gtaliqivancontr          numeric(15,4),
    add column if not exists gtisentoncontricms       char(1);
create sequence if not exists seq_gt;
select setval('seq_gt', greatest((select max(gtcod) from gt), 1));
-- the CFOP delete looks the CFOP up in every CFOP column of the groups
create index if not exists gt_gtcfopcod_ix on gt (gtcfopcod);
create index if not exists gt_gtncontribcfopcod_ix on gt (gtncontribcfopcod);
create index if not exists gt_gtecfcfopcod_ix on gt (gtecfcfopcod);
create index if not exists gt_gtcfopncontricms_ix on gt (gtcfopncontricms);

-- Where a group is used (their registers extend these tables): tax rules by NCM and by
-- product, special groups per product and state pair, product benefits, stock rows.
create table if not exists trib (
    tribgtcod integer
);
create index if not exists trib_tribgtcod_ix on trib (tribgtcod);
create table if not exists tribpro (
    tribprogtcod integer
);
create index if not exists tribpro_tribprogtcod_ix on tribpro (tribprogtcod);
create table if not exists estgt (
    estgtestempparcod integer not null,
    estgtestprocod    integer not null,
    estgtufsiglaorig  char(2) not null,
    estgtufsigladest  char(2) not null,
    estgtgtcod        integer,
    primary key (estgtestempparcod, estgtestprocod, estgtufsiglaorig, estgtufsigladest)
);
create index if not exists estgt_estgtgtcod_ix on estgt (estgtgtcod);
create table if not exists ben_trib (
    ben_trib_id      serial primary key,
    ben_trib_pro_id  integer,
    ben_trib_ben_id  integer,
    ben_trib_gtest   integer,
    ben_trib_gtinter integer
);
create index if not exists ben_trib_ben_ix on ben_trib (ben_trib_ben_id);
create index if not exists ben_trib_gtest_ix on ben_trib (ben_trib_gtest);
create index if not exists ben_trib_gtinter_ix on ben_trib (ben_trib_gtinter);
alter table est
    add column if not exists estgtcodecf integer;
create index if not exists est_estgtcode_ix on est (estgtcode);
create index if not exists est_estgtcodi_ix on est (estgtcodi);
create index if not exists est_estgtcodecf_ix on est (estgtcodecf);
