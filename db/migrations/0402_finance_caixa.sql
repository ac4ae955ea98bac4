-- Cash boxes (cx) with their bank data, closings (cxf) with balance and author, cash
-- movements (cxmv) with every column of the finance model and their status history (cxmvs).
-- Movement codes come from seq_cxmv; the key is (company, code). Money is numeric.

create sequence if not exists seq_cx;
select setval('seq_cx', (select coalesce(max(cxcod), 0) from cx) + 1, false);
alter table cx
    add column if not exists cxbancod           integer,
    add column if not exists cxag               varchar(10),
    add column if not exists cxdvag             integer,
    add column if not exists cxcc               varchar(15),
    add column if not exists cxdvcc             integer,
    add column if not exists cxcheque           integer,
    add column if not exists cxsigla            char(2),
    add column if not exists cxtipo             varchar(20) not null default 'CAIXA',
    add column if not exists cxseqret           integer,
    add column if not exists cxseqretdesc       integer,
    add column if not exists cxusaseq           char(1) not null default 'N',
    add column if not exists cxcontrato         integer,
    add column if not exists cxusaofx           char(1) not null default 'N',
    add column if not exists cx_conta_contabil  char(50),
    add column if not exists cxcodhistcont      integer,
    add column if not exists cxsaldo            numeric(15,2) not null default 0,
    add column if not exists cxmvsaldo          numeric(15,2) not null default 0;

alter table cxf
    add column if not exists cxfdlanc      timestamp,
    add column if not exists cxfsaldo      numeric(15,2) not null default 0,
    add column if not exists cxffunparcod  integer;

create sequence if not exists seq_cxmv;
alter table cxmv
    add column if not exists cxmvempparcod        integer not null default 0,
    add column if not exists cxmvcod              integer not null default nextval('seq_cxmv'),
    add column if not exists cxmvtcxmvcod         integer,
    add column if not exists cxmvnumdoc           varchar(18),
    add column if not exists cxmvsta              char(1) not null default 'B',
    add column if not exists cxmvtipo             char(1),
    add column if not exists cxmvcxcod            integer,
    add column if not exists cxmvdlanc            timestamp,
    add column if not exists cxmvv                numeric(15,2) not null default 0,
    add column if not exists cxmvfunparcod        integer,
    add column if not exists cxmvobs              text,
    add column if not exists cxmvdsis             timestamp,
    add column if not exists cxmvdoccod           integer,
    add column if not exists cxmv_aceite          char(1),
    add column if not exists cxmv_conta_id        integer,
    add column if not exists cxmv_cc_id           integer,
    add column if not exists cxmv_d_conc          date,
    add column if not exists cxmv_cheq_id_transf  integer,
    add column if not exists cxmvtccod            integer,
    add column if not exists cxmv_legado          varchar(1),
    add column if not exists cxmvcarcod           integer,
    add column if not exists cxmvcheckdt          timestamp,
    add column if not exists cxmvcheckusuparcod   integer;
select setval('seq_cxmv', (select coalesce(max(cxmvcod), 0) from cxmv) + 1, false);
do $$
begin
    if not exists (select 1 from pg_constraint where conrelid = 'cxmv'::regclass and contype = 'p') then
        alter table cxmv add constraint cxmv_pkey primary key (cxmvempparcod, cxmvcod);
    end if;
end;
$$;
create index if not exists cxmv_documento on cxmv (cxmvempparcod, cxmvdoccod);
create index if not exists cxmv_caixa_conciliacao on cxmv (cxmvcxcod, cxmv_d_conc);

-- status history of a movement: the current row has no end time
create table if not exists cxmvs (
    cxmvscxmvempparcod  integer not null,
    cxmvscxmvcod        integer not null,
    cxmvscxmvsta        char(1) not null,
    cxmvsdhi            timestamp not null,
    cxmvsdhf            timestamp,
    cxmvsobs            text,
    cxmvsparcod         integer
);
create index if not exists cxmvs_movimento on cxmvs (cxmvscxmvempparcod, cxmvscxmvcod);
