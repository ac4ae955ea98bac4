-- The small code tables of the commercial side and of the company's organisation, and the
-- columns of other registers that point at them (read before a delete of what they point at).

-- company departments and their sections (numbered from 1 within the department)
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

-- Brazilian occupation codes and the job functions that carry one
create table if not exists cbo (
    cbocod integer primary key
);
alter table cbo
    add column if not exists cbodes varchar(254) not null default '';

create sequence if not exists seq_func;
create table if not exists func (
    funccod integer primary key
);
alter table func
    add column if not exists funcdes       varchar(40) not null default '',
    add column if not exists funcsigla     char(2) not null default '',
    add column if not exists funccbocod    integer,
    add column if not exists func_desconto numeric(15,4);

-- an employee works in a section and has a job function
alter table fun
    add column if not exists funsecedepecod integer,
    add column if not exists funsececod     integer,
    add column if not exists funfunccod     integer;
create index if not exists fun_funsece on fun (funsecedepecod, funsececod);
create index if not exists fun_funfunccod on fun (funfunccod);

-- sales areas, activity branches, squares, routes
create sequence if not exists seq_area_venda;
create table if not exists area_venda (
    av_codigo integer primary key
);
alter table area_venda
    add column if not exists av_descricao varchar(80);

create sequence if not exists seq_ra;
create table if not exists ra (
    racod integer primary key
);
alter table ra
    add column if not exists rades varchar(40) not null default '';

create sequence if not exists seq_prac;
create table if not exists prac (
    praccod integer primary key
);
alter table prac
    add column if not exists pracdes varchar(40) not null default '';

create sequence if not exists seq_rota;
create table if not exists rota (
    rotacod integer primary key
);
alter table rota
    add column if not exists rotades varchar(40) not null default '';

-- campaigns, stamped with when and by whom they were created
create sequence if not exists seq_camp;
create table if not exists camp (
    campcod integer primary key
);
alter table camp
    add column if not exists campdes       varchar(40) not null default '',
    add column if not exists campsigla     char(1) not null default '',
    add column if not exists campdlanc     timestamp,
    add column if not exists campfunparcod integer,
    add column if not exists campdini      date,
    add column if not exists campdfim      date;

-- service channels of the support desk
create sequence if not exists seq_canal_atendimento;
create table if not exists canal_atendimento (
    ca_cod integer primary key
);
alter table canal_atendimento
    add column if not exists ca_des            varchar(40) not null default '',
    add column if not exists ca_dt_vinc_inicio date,
    add column if not exists ca_dt_vinc_final  date,
    add column if not exists ca_ativo          char(1) not null default 'S';

-- credit-protection bodies and the customers registered with them
create sequence if not exists seq_pcred;
create table if not exists pcred (
    pcredcod integer primary key
);
alter table pcred
    add column if not exists pcreddes varchar(40) not null default '',
    add column if not exists pcredorg varchar(2);

create table if not exists clipcred (
    clipcredcliparcod integer not null,
    clipcredpcredcod  integer not null
);
alter table clipcred
    add column if not exists clipcredobs varchar(254);
create index if not exists clipcred_clipcredpcredcod on clipcred (clipcredpcredcod);

-- exclusion reasons of orders ('P'), loadings ('C') and cash movements ('L')
create sequence if not exists seq_tme;
create table if not exists tme (
    tmecod integer primary key
);
alter table tme
    add column if not exists tmedes  varchar(40) not null default '',
    add column if not exists tmettme char(1) not null default 'P';

alter table pv
    add column if not exists pvtmecod integer;
create index if not exists pv_pvtmecod on pv (pvtmecod);
alter table car
    add column if not exists cartmecod integer;
create index if not exists car_cartmecod on car (cartmecod);
create table if not exists cxmv (
    cxmvtmecod integer
);
alter table cxmv
    add column if not exists cxmvtmecod integer;
create index if not exists cxmv_cxmvtmecod on cxmv (cxmvtmecod);

-- what a customer points at
alter table cli
    add column if not exists cli_av_codigo integer,
    add column if not exists cliracod      integer;
create index if not exists cli_cli_av_codigo on cli (cli_av_codigo);
create index if not exists cli_cliracod on cli (cliracod);

-- keys already in use (tables that existed before) are never handed out again
select setval('seq_depe', coalesce((select max(depecod) from depe), 0) + 1, false);
select setval('seq_func', coalesce((select max(funccod) from func), 0) + 1, false);
select setval('seq_area_venda', coalesce((select max(av_codigo) from area_venda), 0) + 1, false);
select setval('seq_ra', coalesce((select max(racod) from ra), 0) + 1, false);
select setval('seq_prac', coalesce((select max(praccod) from prac), 0) + 1, false);
select setval('seq_rota', coalesce((select max(rotacod) from rota), 0) + 1, false);
select setval('seq_camp', coalesce((select max(campcod) from camp), 0) + 1, false);
select setval('seq_canal_atendimento', coalesce((select max(ca_cod) from canal_atendimento), 0) + 1, false);
select setval('seq_pcred', coalesce((select max(pcredcod) from pcred), 0) + 1, false);
select setval('seq_tme', coalesce((select max(tmecod) from tme), 0) + 1, false);
