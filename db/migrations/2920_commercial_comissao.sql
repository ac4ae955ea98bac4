-- Commission tables of the sales force, keyed by the representative's category (cr):
--   comissao  percentages per category x product commission category x company (with payment
--             plan and customer group), read by the server recalculation;
--   crce      the same percentages the order windows read (kept equal by the window's save);
--   crtc      percentages per category x charge type x company.
-- The category registers gain their acronyms; each numbers new rows from its own sequence.
create sequence if not exists comissao_comisscod_seq;
create table if not exists comissao (
    comisscod integer primary key default nextval('comissao_comisscod_seq')
);
alter sequence comissao_comisscod_seq owned by comissao.comisscod;
alter table comissao
    add column if not exists comisscadusuparcod  integer,
    add column if not exists comisscadhorario    timestamp,
    add column if not exists comissaltusuparcod  integer,
    add column if not exists comissalthorario    timestamp,
    add column if not exists comisssta           char(1) not null default 'A',
    add column if not exists comisstipo          varchar(10) not null default 'RCA',
    add column if not exists comisscatcomcod     integer not null default 0,
    add column if not exists comisscecod         integer not null default 0,
    add column if not exists comissempparcod     integer not null default 0,
    add column if not exists comissplpgcod       integer,
    add column if not exists comissgrupoclicod   integer,
    add column if not exists comissgrupoclisigla varchar(10),
    add column if not exists comissperccom       numeric(9,4) not null default 0,
    add column if not exists comisspercdesc      numeric(9,4) not null default 0,
    add column if not exists comisspercinter     numeric(9,4) not null default 0,
    add column if not exists comisspercded       numeric(9,4) not null default 0,
    add column if not exists comisspercmin       numeric(9,4) not null default 0,
    add column if not exists comisspercmax       numeric(9,4) not null default 0;
-- one active line per category, product category and company: two users saving the same
-- line at once leave one of them
create unique index if not exists comissao_ativa_unica on comissao (comisscatcomcod, comisscecod, comissempparcod)
    where comisssta = 'A';
alter table comissao drop constraint if exists comissao_faixa_ck;
alter table comissao add constraint comissao_faixa_ck
    check (comisspercmin <= comissperccom and comissperccom <= comisspercmax);

alter table crtc
    add column if not exists crtcperccom  numeric(9,4) not null default 0,
    add column if not exists crtcpercdesc numeric(9,4) not null default 0,
    add column if not exists crtcpercded  numeric(9,4) not null default 0;

-- category registers
create sequence if not exists seq_cr;
alter table cr add column if not exists crsigla char(2);
alter table cr add column if not exists crdesc numeric(7,2);
select setval('seq_cr', greatest((select coalesce(max(crcod), 0) from cr), (select last_value from seq_cr), 1));
create sequence if not exists seq_ce;
alter table ce add column if not exists cesigla char(1);
select setval('seq_ce', greatest((select coalesce(max(cecod), 0) from ce), (select last_value from seq_ce), 1));

-- the recalculation reads one company's period of orders and invoices by launch time
create index if not exists pv_empresa_cadastro on pv (pvempparcod, pvcadhorario);
create index if not exists nf_empresa_cadastro on nf (nfempparcod, nfcadhorario);
create index if not exists est_categoria_comissao on est (estcecod, estempparcod);

-- the commission report through the print manager: its key with the page drawn by the program
-- (RelComissaoVendedor) as the default layout
insert into operacaogerimpr (opgerimprdescricao, opgerimprsigla)
select 'RELATORIO DE COMISSAO POR RCA', 'RELATORIO_COMISSAO_VENDEDOR'
 where not exists (select 1 from operacaogerimpr where opgerimprsigla = 'RELATORIO_COMISSAO_VENDEDOR');
insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)
select o.opgerimprcodigo, 'RELATORIO DE COMISSAO POR RCA', 'RelComissaoVendedor', 'J', 'S'
  from operacaogerimpr o
 where o.opgerimprsigla = 'RELATORIO_COMISSAO_VENDEDOR'
   and not exists (select 1 from gerimpr g where g.gerimpropgerimprcodigo = o.opgerimprcodigo);
