-- CT-e of the company's own freight: the document (cte, begun by the settlement services),
-- its XML/answers row (ctexml), the instalments proposed for its receivable (cteplpg), the
-- company's CT-e settings (confcte) and the invoice's link to the CT-e that carries it.
-- Money and rates are numeric.
-- cte and cte_ctecod_seq are begun by the settlement services' migration (0404).
alter table cte
    add column if not exists ctecadusuparcod   integer,
    add column if not exists ctecadhorario     timestamp,
    add column if not exists ctealtusuparcod   integer,
    add column if not exists ctealthorario     timestamp,
    add column if not exists ctenum            integer not null default 0,
    add column if not exists cteserie          varchar(4) not null default '0',
    add column if not exists ctesta            char(2) not null default 'AA',
    add column if not exists ctedtemi          date,
    add column if not exists ctedtsai          date,
    add column if not exists ctehrsai          time,
    add column if not exists cteopnfcod        integer,
    add column if not exists ctetipoemissao    char(1),
    add column if not exists ctemodelo         varchar(10) not null default '57',
    add column if not exists ctevl             numeric(15,2) not null default 0,
    add column if not exists cteobs            varchar(254),
    add column if not exists ctecstcod         integer,
    add column if not exists ctecfopcod        integer,
    add column if not exists ctebcicms         numeric(15,2) not null default 0,
    add column if not exists ctealiqicms       numeric(15,4) not null default 0,
    add column if not exists ctevlicms         numeric(15,4) not null default 0,
    add column if not exists ctepercredbcicms  numeric(15,4) not null default 0,
    add column if not exists cteplpgcod        integer,
    add column if not exists ctetccod          integer,
    add column if not exists ctedestparcod     integer,
    add column if not exists ctesegparcod      integer,
    add column if not exists cterespseguro     integer not null default 0,
    add column if not exists ctevlmerc         numeric(15,2) not null default 0;
alter table cte drop constraint if exists cte_ctesta_ck;
alter table cte add constraint cte_ctesta_ck check (ctesta in ('AA', 'FT', 'EX'));
alter table cte drop constraint if exists cte_cterespseguro_ck;
alter table cte add constraint cte_cterespseguro_ck check (cterespseguro between 0 and 5);
-- one CT-e per number and series of a company (0 is "not numbered yet")
create unique index if not exists cte_numero_ux on cte (cteempparcod, cteserie, ctenum) where ctenum > 0;
create index if not exists cte_empresa_ix on cte (cteempparcod, ctesta);

create table if not exists ctexml (
    ctexmlctecod             integer primary key references cte (ctecod),
    ctexmlcadusuparcod       integer,
    ctexmlcadhorario         timestamp,
    ctexmlaltusuparcod       integer,
    ctexmlalthorario         timestamp,
    ctexmlchave              varchar(254),
    ctexml_xml_id            varchar(254),
    ctexml_infprot_id        varchar(254),
    ctexml_infprot_nprot     varchar(254),
    ctexml_infprot_dhrecbto  varchar(254),
    ctexml_infprot_msg       varchar(254),
    ctexml_infprot_tpamb     varchar(10),
    ctexml_infprot_veraplic  varchar(30),
    ctexml_infprot_digval    varchar(50),
    ctexml_infprot_cstat     varchar(10),
    ctexml_infprot_recibo    varchar(254),
    ctexml_infcanc_nprot     varchar(254),
    ctexml_infcanc_dhrecbto  varchar(254),
    ctexml_infcanc_msg       varchar(254),
    ctexml_infinut_nprot     varchar(254),
    ctexml_infinut_dhrecbto  varchar(254),
    ctexml_infinut_msg       varchar(254),
    ctexml_infdeneg_nprot    varchar(254),
    ctexml_infdeneg_dhrecbto varchar(254),
    ctexml_infdeneg_msg      varchar(254)
);

create table if not exists cteplpg (
    cteplpgctecod  integer not null references cte (ctecod),
    cteplpgparc    integer not null,
    cteplpgtccod   integer,
    cteplpgv       numeric(15,2) not null default 0,
    cteplpgdtvenc  date,
    primary key (cteplpgctecod, cteplpgparc)
);

create table if not exists confcte (
    confcteempparcod        integer primary key,
    confcte_dir_arq_xml     varchar(100),
    confcte_dir_arq_pdf     varchar(100),
    confcte_cert_num_serie  varchar(50),
    confcte_nfe_uf          varchar(2),
    confcte_ambiente        integer,
    confcte_dir_schemas     varchar(100)
);

alter table nf add column if not exists nfctecod integer;
create index if not exists nf_nfctecod_ix on nf (nfctecod) where nfctecod > 0;
