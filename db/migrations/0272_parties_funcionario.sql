-- Employees: the employee row beside its party (company, function, section, cash box, cost
-- centre, bank account, employment dates and documents, who created and last changed it,
-- payroll values), the registers it refers to, and what an employee delete looks up.
-- Amounts and percentages are numeric. Tables of registers built elsewhere are created here
-- only when missing; their own migrations extend them.

create sequence if not exists seq_depe;
create table if not exists depe (
    depecod integer primary key
);
alter table depe
    add column if not exists depedes varchar(40) not null default '';

create table if not exists sece (
    secedepecod integer not null references depe (depecod),
    sececod     integer not null,
    primary key (secedepecod, sececod)
);
alter table sece
    add column if not exists secedes varchar(40) not null default '';

create sequence if not exists seq_func;
create table if not exists func (
    funccod integer primary key
);
alter table func
    add column if not exists funcdes varchar(40) not null default '';

create table if not exists ban (
    bancod integer primary key
);
alter table ban
    add column if not exists bandes varchar(40) not null default '';

-- cost centres in levels; only the deepest level the company uses takes entries
create table if not exists centro_custo (
    cc_id integer primary key
);
alter table centro_custo
    add column if not exists cc_descricao varchar(100) not null default '',
    add column if not exists cc_nivel     integer not null default 1;

alter table fun
    add column if not exists funempparcod                 integer,
    add column if not exists funfunccod                   integer,
    add column if not exists funsecedepecod               integer,
    add column if not exists funsececod                   integer,
    add column if not exists funcxcod                     integer,
    add column if not exists funcentrocustocod            integer,
    add column if not exists funbancod                    integer,
    add column if not exists funag                        varchar(10),
    add column if not exists funagdv                      varchar(10),
    add column if not exists funcc                        varchar(10),
    add column if not exists funccdv                      varchar(10),
    add column if not exists funfili                      varchar(254),
    add column if not exists funadmissao                  date,
    add column if not exists fundemissao                  date,
    add column if not exists fundentdoc                   date,
    add column if not exists fundtnasc                    date,
    add column if not exists funmatricula                 varchar(30),
    add column if not exists funpis                       varchar(30),
    add column if not exists functps                      varchar(30),
    add column if not exists funsindicato                 varchar(80),
    add column if not exists fundcad                      timestamp,
    add column if not exists funusucad                    integer,
    add column if not exists fundalt                      timestamp,
    add column if not exists funusualt                    integer,
    add column if not exists funcodoperadorpdv            integer,
    add column if not exists funfolhasalario              numeric(15,2),
    add column if not exists funfolhaadicional            numeric(15,2),
    add column if not exists funfolhaajudacusto           numeric(15,2),
    add column if not exists funfolhadesconto             numeric(15,2),
    add column if not exists funfolhavlsalario            numeric(15,2),
    add column if not exists funfolhavlsalariofam         numeric(15,2),
    add column if not exists funfolhavlgratificacao       numeric(15,2),
    add column if not exists funfolhavlquinquenio         numeric(15,2),
    add column if not exists funfolhavlcomissao           numeric(15,2),
    add column if not exists funfolhavldescansosemanal    numeric(15,2),
    add column if not exists funfolhapercinsalubridade    numeric(15,4),
    add column if not exists funfolhapercfgts             numeric(15,4),
    add column if not exists funfolhapercinss             numeric(15,4),
    add column if not exists funfolhapercirrf             numeric(15,4),
    add column if not exists funfolhapercvaletransp       numeric(15,4),
    add column if not exists funfolhapercvaleref          numeric(15,4),
    add column if not exists funfolhapercvalealim         numeric(15,4),
    add column if not exists funfolhavlmensalidsind       numeric(15,2),
    add column if not exists funfolhavldescirrf           numeric(15,2),
    add column if not exists funfolhavldependirrf         numeric(15,2),
    add column if not exists funfolhaivlpensaoalimenticia numeric(15,2),
    add column if not exists funvlvalealimentacao         numeric(15,2),
    add column if not exists funvlvalerefeicao            numeric(15,2),
    add column if not exists funvlvaletransporte          numeric(15,2),
    add column if not exists funvlvaleoutros              numeric(15,2),
    add column if not exists funvladiantamento            numeric(15,2),
    add column if not exists fungerarfolha                char(1),
    add column if not exists fungerarvale                 char(1);
create index if not exists fun_funempparcod on fun (funempparcod);

-- what an employee delete looks up
create table if not exists gce (
    gcefunparcod integer not null
);
alter table cpr
    add column if not exists cprfunparcod integer;
create index if not exists cpr_cprfunparcod on cpr (cprfunparcod);
alter table nf
    add column if not exists nfcadusuparcod integer,
    add column if not exists nfaltusuparcod integer;
create index if not exists nf_nfcadusuparcod on nf (nfcadusuparcod);
create index if not exists nf_nfaltusuparcod on nf (nfaltusuparcod);
create index if not exists pc_pccadusuparcod on pc (pccadusuparcod);
create index if not exists pc_pcaltusuparcod on pc (pcaltusuparcod);
create index if not exists gce_gcefunparcod on gce (gcefunparcod);
