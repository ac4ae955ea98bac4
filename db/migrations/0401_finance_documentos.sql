-- Payment documents (doc) with every column of the finance model, their status history (docs),
-- the link instalment-document (cde), and the sequences of documents (seq_doc) and of the
-- grouping of documents settled together (seq_agrupdoc). Earlier migrations made
-- doc_notafiscal an integer and docparc a varchar(5); the model's types are varchar(20) and
-- varchar(250) (instalment labels such as "1 / 3", invoice texts). Charge-type kinds
-- (tc.tctdoc) take four characters ("POSC", "CHDV"). Views reading these columns are put back
-- as they were.

create temporary table zv_visoes_doc (ordem serial, nome text, definicao text) on commit drop;
insert into zv_visoes_doc (nome, definicao)
select distinct format('%I.%I', n.nspname, v.relname), pg_get_viewdef(v.oid)
  from pg_depend d
  join pg_rewrite r on r.oid = d.objid
  join pg_class v on v.oid = r.ev_class
  join pg_namespace n on n.oid = v.relnamespace
 where d.refobjid in ('doc'::regclass, 'tc'::regclass) and v.relkind = 'v';
do $$
declare
    v record;
begin
    for v in select nome from zv_visoes_doc order by ordem loop
        execute 'drop view ' || v.nome;   -- restrict: a view over these views stops the migration
    end loop;
end;
$$;

alter table doc alter column doc_notafiscal type varchar(20) using doc_notafiscal::varchar;
alter table doc alter column docparc type varchar(250);
alter table tc alter column tctdoc type varchar(4);

do $$
declare
    v record;
begin
    for v in select nome, definicao from zv_visoes_doc order by ordem loop
        execute 'create view ' || v.nome || ' as ' || v.definicao;
    end loop;
end;
$$;

alter table doc
    add column if not exists docdsta                  timestamp,
    add column if not exists docfunparcod             integer,
    add column if not exists docdvenco                date,
    add column if not exists docdesc                  numeric(15,2) default 0,
    add column if not exists docjuros                 numeric(15,2) default 0,
    add column if not exists doctdvchcod              integer,
    add column if not exists docobs                   varchar(254),
    add column if not exists docsit                   char(1),
    add column if not exists docdsit                  timestamp,
    add column if not exists docnn                    char(20),
    add column if not exists docdescb                 numeric(15,2) default 0,
    add column if not exists docjurosb                numeric(15,2) default 0,
    add column if not exists doc_d_competencia        date,
    add column if not exists doc_conta_id             integer,
    add column if not exists doc_cc_id                integer,
    add column if not exists docimpresso              char(1) default 'N',
    add column if not exists docnominal               varchar(254),
    add column if not exists doc_valor_protesto       numeric(15,2),
    add column if not exists doc_orgao_protesto       varchar(254),
    add column if not exists doc_arq_remessa          varchar(80),
    add column if not exists docobsbol                varchar(254),
    add column if not exists doc_sispag_tipo_pag      varchar(2),
    add column if not exists doc_sispag_forma_pag     varchar(2),
    add column if not exists doc_sispag_ban_fav       integer,
    add column if not exists doc_sispag_ag_fav        varchar(10),
    add column if not exists doc_sispag_cc_fav        varchar(10),
    add column if not exists doc_sispag_dac_fav       varchar(1),
    add column if not exists doc_sispag_dvcb          char(1),
    add column if not exists doc_sispag_fator_venc    integer,
    add column if not exists doc_sispag_campo_livre   varchar(25),
    add column if not exists doc_pagdoc_id            integer,
    add column if not exists doc_bol_carteira         varchar(10),
    add column if not exists doc_bol_carteira_aux     varchar(10),
    add column if not exists doc_bol_ocorrencia       char(2),
    add column if not exists doccxmvcod               integer,
    add column if not exists doc_numcontrato          varchar(254),
    add column if not exists doclanccredcli           numeric(15,2) default 0,
    add column if not exists docbaicredcli            numeric(15,2) default 0,
    add column if not exists doccedparcod             integer,
    add column if not exists doccedbolagced           varchar(10),
    add column if not exists doccedbolccced           varchar(10),
    add column if not exists doccedboldvag            integer,
    add column if not exists doccedboldvcc            integer,
    add column if not exists docbordcod               integer default 0,
    add column if not exists doc_vale                 varchar(254),
    add column if not exists doc_agrup                integer,
    add column if not exists doc_cx_ef                integer,
    add column if not exists doccarcod                integer,
    add column if not exists docefetcxcod             integer,
    add column if not exists docefetusuparcod         integer,
    add column if not exists docefetdt                timestamp,
    add column if not exists docdonocxcod             integer,
    add column if not exists docdonousuparcod         integer,
    add column if not exists docdonodt                timestamp,
    add column if not exists doctaxacartao            numeric(15,4),
    add column if not exists doctroco                 numeric(15,2) default 0,
    add column if not exists docbolimpresso           char(1),
    add column if not exists docavalistaparcod        integer,
    add column if not exists docprovisionado          char(1),
    add column if not exists docrenparcod             integer,
    add column if not exists docantecipusuparcod      integer;

-- document codes: one sequence, continuing after every code already handed out
create sequence if not exists seq_doc;
select setval('seq_doc', greatest((select coalesce(max(doccod), 0) from doc),
                                  (select case when is_called then last_value else last_value - 1 end from doc_doccod_seq)) + 1,
              false);
alter table doc alter column doccod set default nextval('seq_doc');
create sequence if not exists seq_agrupdoc;

-- status history: one row per status written, in this column order
create table if not exists docs (
    docsdocempparcod  integer not null,
    docsdoccod        integer not null,
    docsdocsta        varchar(2) not null,
    docsd             timestamp not null,
    docsfunparcod     integer
);
create index if not exists docs_documento on docs (docsdocempparcod, docsdoccod, docsd);

-- instalment to document, many to many; the document's company is the instalment's
create table if not exists cde (
    cdecprpgcprempparcod  integer not null,
    cdecprpgcprcod        integer not null,
    cdecprpgcod           integer not null,
    cdedoccod             integer not null
);
do $$
begin
    if not exists (select 1 from pg_constraint where conrelid = 'cde'::regclass and contype = 'p') then
        alter table cde add constraint cde_pkey primary key (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod);
    end if;
end;
$$;
create index if not exists cde_documento on cde (cdedoccod);
