-- Receivable and payable titles (cpr) with every column of the finance model, and their
-- instalments (cprpg). Earlier migrations made the least form of cpr keyed by cprcod alone;
-- titles are numbered per company (seq_cpr<company>), so the key becomes (company, code).
-- Money is numeric.

alter table cpr
    add column if not exists cprtipo            char(3),
    add column if not exists cprmodg            char(2),
    add column if not exists cprdocnum          integer,
    add column if not exists cprdocserie        varchar(10),
    add column if not exists cprprev            char(1),
    add column if not exists cprdemi            timestamp,
    add column if not exists cprdlan            timestamp,
    add column if not exists cprvt              numeric(15,2) default 0,
    add column if not exists cprvtpg            numeric(15,2) default 0,
    add column if not exists cprobs             varchar(250),
    add column if not exists cprnat             char(1),
    add column if not exists cprrcaparcod       integer,
    add column if not exists cprdevparcod       integer,
    add column if not exists cpr_cart_codigo    integer,
    add column if not exists cpr_conta_id       integer,
    add column if not exists cpr_cc_id          integer,
    add column if not exists cpr_notafiscal     varchar(20),
    add column if not exists cprsta             char(1),
    add column if not exists cprnfcod           integer,
    add column if not exists cprservcod         integer,
    add column if not exists cprctecod          integer,
    add column if not exists cprfolhacod        integer,
    add column if not exists cprprovisionado    char(1),
    add column if not exists cpr_d_competencia  date,
    add column if not exists cpr_ccc_id         integer,
    add column if not exists cprccpcgcccod      integer,
    add column if not exists cprccpcgpcgcod     integer,
    add column if not exists cprpcgcod          integer;

-- the key (company, title)
update cpr set cprempparcod = 0 where cprempparcod is null;
alter table cpr alter column cprempparcod set not null;
do $$
declare
    v_nome text;
    v_colunas text;
begin
    select c.conname, pg_get_constraintdef(c.oid) into v_nome, v_colunas
      from pg_constraint c where c.conrelid = 'cpr'::regclass and c.contype = 'p';
    if v_nome is not null and v_colunas <> 'PRIMARY KEY (cprempparcod, cprcod)' then
        execute format('alter table cpr drop constraint %I', v_nome);
        v_nome := null;
    end if;
    if v_nome is null then
        alter table cpr add constraint cpr_pkey primary key (cprempparcod, cprcod);
    end if;
end;
$$;

-- the settlement finds the titles of an invoice, service invoice or CT-e
create index if not exists cpr_origem_nf on cpr (cprnfcod) where cprnfcod > 0;
create index if not exists cpr_origem_serv on cpr (cprservcod) where cprservcod > 0;
create index if not exists cpr_origem_cte on cpr (cprctecod) where cprctecod > 0;

create table if not exists cprpg (
    cprpgcprempparcod  integer not null,
    cprpgcprcod        integer not null,
    cprpgcod           integer not null
);
alter table cprpg
    add column if not exists cprpgdvenc            date,
    add column if not exists cprpgdvenco           date,
    add column if not exists cprpgv                numeric(15,2) not null default 0,
    add column if not exists cprpgmultav           numeric(15,2) default 0,
    add column if not exists cprpgmultaperc        numeric(15,4) default 0,
    add column if not exists cprpgmoradiav         numeric(15,2) default 0,
    add column if not exists cprpgmoradiaperc      numeric(15,4) default 0,
    add column if not exists cprpgdescv            numeric(15,2) default 0,
    add column if not exists cprpgdescperc         numeric(15,4) default 0,
    add column if not exists cprpgtccod            integer,
    add column if not exists cprpgobs              text,
    add column if not exists cprpgdbai             date,
    add column if not exists cprpgsta              char(1) not null default 'A',
    add column if not exists cprpgcodo             integer,
    add column if not exists cprpgefetcod          integer,
    add column if not exists cprpgvbai             numeric(15,2),
    add column if not exists cprpgdpag             date,
    add column if not exists cprpgfunparcod        integer,
    add column if not exists cprpgbancod           integer,
    add column if not exists cprpgag               varchar(10),
    add column if not exists cprpgnumdoc           varchar(18),
    add column if not exists cprpgcc               varchar(10),
    add column if not exists cprpgdsit             timestamp,
    add column if not exists cprpgsit              char(2),
    add column if not exists cprpgobssit           text,
    add column if not exists cprpgcxcod            integer,
    add column if not exists cprpgtdvchcod         integer,
    add column if not exists cprpgreapdvch         char(1),
    add column if not exists cprpgnn               char(20),
    add column if not exists cprpgdevv             numeric(15,2),
    add column if not exists cprpgtccodo           integer,
    add column if not exists cprpgstsequifax       char(1),
    add column if not exists cprpg_d_lanc          timestamp,
    add column if not exists cprpg_d_competencia   date,
    add column if not exists cprpg_arq_remessa     varchar(80),
    add column if not exists cprpgobsbol           varchar(254),
    add column if not exists cprpgcedparcod        integer,
    add column if not exists cprpgcedbolagced      varchar(10),
    add column if not exists cprpgcedbolccced      varchar(10),
    add column if not exists cprpgcedboldvag       integer,
    add column if not exists cprpgcedboldvcc       integer,
    add column if not exists cprpgparc             varchar(250),
    add column if not exists cprpgbolimpresso      char(1),
    add column if not exists cprpg_email_enviado   char(1);
do $$
begin
    if not exists (select 1 from pg_constraint where conrelid = 'cprpg'::regclass and contype = 'p') then
        alter table cprpg add constraint cprpg_pkey primary key (cprpgcprempparcod, cprpgcprcod, cprpgcod);
    end if;
end;
$$;
create index if not exists cprpg_tc on cprpg (cprpgtccod);
